/*
 * Steps an index within bounds by button or by call, then refreshes the label and raises the
 * event.
 */
#include "foundation/widgets/Switcher.h"

#include <string>

namespace Marivel::GUI {

void Switcher::Awake() {
  if (nextButton) nextListener = nextButton->OnClick().AddListener([this] { Next(); });
  if (previousButton) previousListener = previousButton->OnClick().AddListener([this] { Previous(); });
}

void Switcher::OnDestroy() {
  if (nextButton) nextButton->OnClick().RemoveListener(nextListener);
  if (previousButton) previousButton->OnClick().RemoveListener(previousListener);
}

void Switcher::SetSwitcherIndex(int value) {
  // With MaxIndex 3 only 0 to 2 pass; with the default 0 every value is refused.
  if (value < 0 || value > MaxIndex - 1) {
    return;
  }
  switcherIndex = value;
  if (valueText) {
    valueText->SetText(std::to_string(value + 1));
  }
  indexChangedEvent.Invoke(value);
}

} // namespace Marivel::GUI

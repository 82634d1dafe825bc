/*
 * Shows the badge for positive amounts only, but writes the number regardless.
 */
#include "foundation/widgets/NewMarker.h"

#include <string>

namespace Marivel {

void NewMarker::Initialize(int amount) {
  if (body) {
    body->SetActive(amount > 0);
  }
  if (amountText) {
    amountText->SetText(std::to_string(amount));
  }
}

} // namespace Marivel

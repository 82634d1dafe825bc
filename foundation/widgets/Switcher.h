#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"

namespace Marivel::GUI {

// A previous/next index picker without wrap-around; the label counts from 1.
class Switcher : public engine::Component {
public:
  void SetButtons(engine::Button* next, engine::Button* previous) {
    nextButton = next;
    previousButton = previous;
  }
  void SetValueText(engine::Text* value) { valueText = value; }
  Common::Event<int>& IndexChangedEvent() { return indexChangedEvent; }
  int MaxIndex = 0;

  int SwitcherIndex() const { return switcherIndex; }
  // Ignored outside 0..MaxIndex-1; writing the current index raises the event again.
  void SetSwitcherIndex(int value);
  void Next() { SetSwitcherIndex(switcherIndex + 1); }
  void Previous() { SetSwitcherIndex(switcherIndex - 1); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::Text> valueText;
  int switcherIndex = 0;
  Common::Event<int> indexChangedEvent;
  int nextListener = 0;
  int previousListener = 0;
};

} // namespace Marivel::GUI

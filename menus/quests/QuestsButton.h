/*
 * Declares a component that links a button and an indicator to the quest system. The widgets are
 * handed in from outside and held as Refs, so either may be absent.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/events/Callback.h"

#include <string>

namespace Marivel::GUI {

// The main menu's way into the quests window, with a counter of finished quests not yet claimed.
class QuestsButton : public engine::Component {
public:
  // Raised after a click has opened the quests window.
  engine::Signal<> OnButtonClickedEvent;

  // Call before Awake, which attaches the click listener only to the button known at that point.
  void SetButton(engine::Button* value) { questsButton = value; }
  void SetIndicator(engine::GameObject* indicator, engine::Text* valueText) {
    buttonIndicator = indicator;
    indicatorValueText = valueText;
  }
  engine::Button* Button() const { return questsButton.Get(); }

  void UpdateIndicator(const std::string& questId = {});
  void OnClicked();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Button> questsButton;
  engine::Ref<engine::GameObject> buttonIndicator;
  engine::Ref<engine::Text> indicatorValueText;
  // 0 means that no click listener was attached.
  int buttonListener = 0;
  Common::EventsSystem::Callback<std::string> questRewardedListener;
};

} // namespace Marivel::GUI

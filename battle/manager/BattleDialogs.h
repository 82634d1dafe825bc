#pragma once

#include "battle/dispatch/IEventView.h"
#include "battle/qte/EventModel.h"
#include "foundation/common/Event.h"
#include "progression/rewards/RewardData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Marivel {

// One card of the rewards popup: its back shows a picture (the rating row's sprite) and/or a text
// (a multiplayer place), its face the reward.
struct CardRewardData {
  std::string BackSprite;
  RewardData Content;
  std::string BackText;

  bool HasText() const { return !BackText.empty(); }
  bool HasSprite() const { return !BackSprite.empty(); }
};

// The rewards popup after a battle, as the battle follows it.
class IPostMatchRewardsPopup {
public:
  virtual ~IPostMatchRewardsPopup() = default;
  Common::Event<> OnClosedEvent;
  Common::Event<> OnAnimationsFinishedEvent;
};

// What the tutorial battle's event dialog shows: the text, the camera that renders the
// demonstrated marker, the marker and its type, extra UI (a slot row) and the OK action.
struct EventTutorialDialogData {
  std::string Text;
  engine::GameObject* Camera = nullptr;
  EventTypes EventType = EventTypes::Tap;
  IEventView* EventView = nullptr;
  engine::GameObject* AdditionalUI = nullptr;
  std::function<void()> OkAction;
};

// The open event-tutorial dialog. It raises OnEventDemonstratedEvent when it demonstrates the
// marker and OnClosedEvent once when it closes; its OK button runs the data's OkAction.
class IEventTutorialDialog {
public:
  virtual ~IEventTutorialDialog() = default;
  Common::Event<EventModelPtr, IEventView*> OnEventDemonstratedEvent;
  Common::Event<> OnClosedEvent;
};

// The dialogs a battle opens that belong to the screens above it (the rewards popup of the
// menus, the HUD's event-tutorial dialog). The game composition fills the hooks; an empty hook
// (or a null answer) means the dialog is skipped and the battle goes on as if it had closed.
class BattleDialogs {
public:
  struct Hooks {
    std::function<std::shared_ptr<IPostMatchRewardsPopup>(const std::vector<CardRewardData>& cards)>
        OpenPostMatchRewardsPopup;
    std::function<std::shared_ptr<IEventTutorialDialog>(const EventTutorialDialogData& data)> OpenEventTutorialDialog;
  };

  BattleDialogs() = delete;
  static Hooks& Get();
  static void Set(Hooks hooks);
};

} // namespace Marivel

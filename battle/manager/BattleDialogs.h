#pragma once

#include "battle/dispatch/IEventView.h"
#include "battle/qte/EventModel.h"
#include "foundation/common/Event.h"
#include "progression/rewards/RewardData.h"

#include <functional>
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
  Marivel::RewardData RewardData;
  std::string BackText;

  bool HasText() const { return !BackText.empty(); }
  bool HasSprite() const { return !BackSprite.empty(); }
  // "BackText: {0}, BackSprite: {1}, RewardData: {2}".
  std::string ToString() const {
    return "BackText: " + BackText + ", BackSprite: " + BackSprite + ", RewardData: " + RewardData.ToString();
  }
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

} // namespace Marivel

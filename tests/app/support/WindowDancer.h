#pragma once

#include "battle/dispatch/EventController.h"
#include "battle/dispatch/EventsDispatcher.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/tables/QTEType.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTimings.h"
#include "tests/app/support/WindowHand.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Marivel::Testing {

// A player dancing a battle in the window with one mouse, watching the markers as they are drawn:
// a marker is pressed when it has come close to its moment (a Bubble's ring nearly closed, a
// Waterfall or Reflect icon nearly on its slot), held for a Hold, dragged for a Swipe, and given
// the right button as the second hand of a Double. One marker at a time, as a hand on a mouse
// can: while the button is held for one, the next waits.
class WindowDancer {
public:
  // How close to its moment a marker is pressed: 1 is exactly on time.
  static constexpr float PressAt = 0.86f;

  explicit WindowDancer(WindowHand& hand) : hand(hand) {}

  // Looks at the markers on screen and acts on them; call before each frame of the battle.
  void Look(const BattleManager& battle, QTEType family) {
    if (battle.IsDisposed()) {
      return;
    }
    auto* hud = dynamic_cast<GUI::BattleUIManager*>(const_cast<BattleManager&>(battle).BattleUI());
    if (hud == nullptr) {
      return;
    }
    if (Busy()) {
      return;
    }
    // The markers the local player is shown, as the battle knows them.
    const std::vector<std::shared_ptr<EventController>> live = battle.EventControllers();
    for (const auto& controller : live) {
      if (controller == nullptr || !battle.IsLocalPlayer(controller->PlayerId())) {
        continue;
      }
      auto* view = dynamic_cast<GUI::QTEMarkers::BaseEventView*>(controller->View());
      if (view == nullptr || !view->gameObject()->ActiveInHierarchy() || view->Target() == nullptr ||
          view->IsHiding() || answered.contains(Key(battle, *view))) {
        continue;
      }
      if (Closeness(battle, *hud, *view, family) >= PressAt) {
        Press(battle, *hud, *view, family);
        return;
      }
    }
  }

  int Presses() const { return presses; }

private:
  enum class Gesture { None, Tap, Hold, Swipe, Double };

  // A marker's pass: a tutorial segment danced again shows the same events at new times.
  using MarkerKey = std::tuple<const EventModel*, int, double>;
  static MarkerKey Key(const BattleManager& battle, const GUI::QTEMarkers::BaseEventView& view) {
    return {view.Target().get(), view.Target()->Lives(), battle.GetEventsDispatcher()->DueTime(*view.Target())};
  }

  static const char* AreaPath(QTEType family) {
    switch (family) {
    case QTEType::Waterfall: return "Pivot/EndPoint/Interactable";
    case QTEType::Reflect: return "Moving/Interactable";
    default: return "Interactable";
    }
  }

  static float Band(GUI::BattleUIManager& hud) { return hud.GetSlotWidth() * hud.CanvasScale().x * 1.5f; }

  // 0 far from its moment, 1 on it.
  static float Closeness(const BattleManager& battle, GUI::BattleUIManager& hud,
                         const GUI::QTEMarkers::BaseEventView& view, QTEType family) {
    const EventModel& model = *view.Target();
    if (family == QTEType::Bubble) {
      const double touchable = battle.GetEventsDispatcher()->DueTime(model) + GUI::QTEMarkers::MARKER_FADE_IN_TIME;
      const float life = model.LifeTime();
      return life > 0.0f ? static_cast<float>((engine::Time::TimeSinceStart() - touchable) / life) : 1.0f;
    }
    if (family == QTEType::Reflect && view.Direction().y >= 0.0f) {
      return 0.0f; // still on its way up to the top bounce
    }
    const float target = hud.GetTargetSlotPosition(model.FirstTargetSlotIndex()).y;
    return 1.0f - std::fabs(view.IconPosition().y - target) / Band(hud);
  }

  void Press(const BattleManager& battle, GUI::BattleUIManager& hud, GUI::QTEMarkers::BaseEventView& view,
             QTEType family) {
    engine::GameObject* area = view.gameObject()->FindChild(AreaPath(family));
    if (area == nullptr) {
      return;
    }
    answered.insert(Key(battle, view));
    ++presses;
    current = view.gameObject();
    currentModel = view.Target();
    point = engine::HeadlessDriver::ScreenPointOf(*area);
    startedAt = engine::Time::TimeSinceStart();
    hand.Move(point);
    hand.Button(MouseButton::Left, true, point);
    switch (view.Target()->EventType()) {
    case EventTypes::Hold: gesture = Gesture::Hold; break;
    case EventTypes::Swipe: {
      gesture = Gesture::Swipe;
      if (family == QTEType::Bubble) {
        engine::GameObject* end = view.gameObject()->FindChild("Slider/SliderBackgroundIcon");
        dragEnd = end != nullptr ? point + (engine::HeadlessDriver::ScreenPointOf(*end) - point) * 1.5f : point;
      } else {
        // On past the next slot, in screen units as the mouse moves.
        IQTESlotsView* slots = hud.GetQTESlots();
        engine::Transform* next =
            slots != nullptr ? slots->GetTargetSlot(view.Target()->SecondTargetSlotIndex()) : nullptr;
        dragEnd = next != nullptr ? point + (engine::HeadlessDriver::ScreenPointOf(*next->gameObject()) - point) * 1.5f
                                  : point;
      }
      break;
    }
    case EventTypes::Double:
      gesture = Gesture::Double;
      hand.Button(MouseButton::Right, true, point);
      break;
    default: gesture = Gesture::Tap; break;
    }
  }

  // Carries on with the gesture under way; true while the mouse is taken.
  bool Busy() {
    if (gesture == Gesture::None) {
      return false;
    }
    const double elapsed = engine::Time::TimeSinceStart() - startedAt;
    engine::GameObject* object = current.Get();
    auto* view = object != nullptr ? object->GetComponent<GUI::QTEMarkers::BaseEventView>() : nullptr;
    const bool gone = view == nullptr || view->Target() != currentModel || view->IsHiding();
    switch (gesture) {
    case Gesture::Hold:
      if (!gone && elapsed < currentModel->GoalTime() + 0.15) {
        return true;
      }
      break;
    case Gesture::Swipe:
      if (elapsed < 0.25) {
        const float along = static_cast<float>(std::min(1.0, elapsed / 0.2));
        hand.Move(point + (dragEnd - point) * along);
        return true;
      }
      hand.Move(dragEnd);
      break;
    case Gesture::Double: hand.Button(MouseButton::Right, false, point); break;
    default: break;
    }
    hand.Button(MouseButton::Left, false, gesture == Gesture::Swipe ? dragEnd : point);
    gesture = Gesture::None;
    current = nullptr;
    currentModel.reset();
    return true;
  }

  WindowHand& hand;
  std::set<MarkerKey> answered;
  Gesture gesture = Gesture::None;
  // The marker's object may be gone with the battle before the gesture ends.
  engine::Ref<engine::GameObject> current;
  EventModelPtr currentModel;
  engine::Vector2 point{};
  engine::Vector2 dragEnd{};
  double startedAt = 0.0;
  int presses = 0;
};

} // namespace Marivel::Testing

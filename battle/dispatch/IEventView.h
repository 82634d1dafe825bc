#pragma once

#include "battle/qte/EventModel.h"
#include "battle/rating/EventResult.h"
#include "foundation/common/Event.h"
#include "foundation/tables/EventTypes.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Marivel {

// What the battle rules use of one QTE marker on screen. The marker views of the HUD implement
// it; the battle never knows their look or touch handling.
class IEventView {
public:
  virtual ~IEventView() = default;

  virtual void Show(const EventModelPtr& eventModel) = 0;
  virtual void UpdateGraphics(int comboLevel) = 0;
  // Joins two markers that must be hit together.
  virtual void Link(IEventView* anotherView) = 0;
  // Reports the current ratio as if the player had finished the marker.
  virtual void Finish() = 0;
  virtual void Hide() = 0;
  // Reflect markers with passes left fly again.
  virtual void SecondPass() = 0;
  virtual void ShowResultEffect(const EventResult& result) = 0;
  virtual void ShowAbilityEffect(const std::string& abilityName) = 0;
  // True when the touch was released once during the pass.
  virtual bool StoppedInteractingOnce() const = 0;
  // Where the tutorial finger aims: the marker's icon(s) and its body's x position (the width of a
  // double marker). Null / 0 for views without them.
  virtual engine::GameObject* Icon() const { return nullptr; }
  virtual engine::GameObject* SecondIcon() const { return nullptr; }
  virtual float BodyXPosition() const { return 0.0f; }

  // Timing ratio 0..1, or -1 for a miss.
  virtual Common::Event<float>& Interact() = 0;
  // The view may go back to its pool.
  virtual Common::Event<EventTypes, IEventView*>& Hidden() = 0;
};

} // namespace Marivel

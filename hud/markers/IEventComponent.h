#pragma once

#include "battle/qte/EventModel.h"

namespace Marivel::GUI::QTEMarkers {

class BaseEventView;

// What the marker view asks of each of its two components (look and place).
class IEventComponent {
public:
  virtual ~IEventComponent() = default;

  virtual const EventModelPtr& Target() const = 0;
  virtual BaseEventView* View() const = 0;
  // Once per view instance, right after it is made.
  virtual void Init(BaseEventView& view) = 0;
  // A new showing: reset everything of the last one, start fade-in, timers and motion.
  virtual void Work(const EventModelPtr& target, BaseEventView& view) = 0;
  // The fade-in is over.
  virtual void Shown(const EventModelPtr& target, BaseEventView& view) = 0;
  // Another pass of an event with lives left (Reflect); the other families ignore it.
  virtual void SecondPass(const EventModelPtr& target, BaseEventView& view) = 0;
  // Disposes and destroys the component.
  virtual void Destroy() = 0;
};

} // namespace Marivel::GUI::QTEMarkers

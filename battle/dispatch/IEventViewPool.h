#pragma once

#include "battle/dispatch/IEventView.h"
#include "foundation/tables/EventTypes.h"

namespace Marivel {

// Where the battle rules take the local player's marker views from and give them back. The HUD
// implements it (one pool per event type of the level's family).
class IEventViewPool {
public:
  virtual ~IEventViewPool() = default;

  // A pooled marker view of that type, or null when there is no pool for it.
  virtual IEventView* GetEventView(EventTypes eventType) = 0;
  virtual void PutItemBack(EventTypes eventType, IEventView* view) = 0;
};

} // namespace Marivel

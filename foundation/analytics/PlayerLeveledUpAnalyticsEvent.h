/*
 * Reports a level-up as a PlayerLeveledUp event with a single field.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// The player reached a level.
class PlayerLeveledUpAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // The value is the level reached, not the number gained.
  PlayerLeveledUpAnalyticsEvent(int newLevel)
      : BaseAnalyticsEvent(AnalyticsEventType::PlayerLeveledUp, Json{{"new_level", newLevel}}) {}
};

} // namespace Marivel::Analytics

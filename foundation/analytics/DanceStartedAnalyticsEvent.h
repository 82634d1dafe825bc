/*
 * Turns the start of a dance into a DanceStarted event. The constructor builds the whole JSON
 * payload and hands it to the base class, so nothing is left to fill in afterwards.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "foundation/tables/GameMode.h"
#include "foundation/tables/QTEType.h"
#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// A battle was built.
class DanceStartedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // dance_mode takes the QTEType and dance_type the GameMode, both as enum member names.
  DanceStartedAnalyticsEvent(Marivel::QTEType qteType, const std::string& levelName, Marivel::GameMode gameMode,
                             int energyConsumed)
      : BaseAnalyticsEvent(AnalyticsEventType::DanceStarted,
                           Json{{"dance_mode", std::string(Common::EnumName(qteType))},
                                {"level_name", levelName},
                                {"dance_type", std::string(Common::EnumName(gameMode))},
                                {"energy_consumed", energyConsumed}}) {}
};

} // namespace Marivel::Analytics

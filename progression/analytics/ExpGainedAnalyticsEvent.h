/*
 * Builds the payload of an experience event at construction: the amount as given and the name of
 * its source. Sending is inherited from the base class.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "progression/levels/ResourceSource.h"

namespace Marivel::Analytics {

// Experience was rewarded.
class ExpGainedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  ExpGainedAnalyticsEvent(int amount, ResourceSource source)
      : BaseAnalyticsEvent(AnalyticsEventType::ExpGained,
                           Json{{"exp_amount", amount}, {"exp_source", std::string(Common::EnumName(source))}}) {}
};

} // namespace Marivel::Analytics

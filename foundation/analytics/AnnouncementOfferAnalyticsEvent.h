/*
 * Builds the payload for a closed announcement from its name, its start and end times and the way
 * it ended.
 */
#pragma once

#include "foundation/analytics/AnnouncementEndType.h"
#include "foundation/analytics/BaseAnalyticsEvent.h"
#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// An announcement dialog closed; the only camel-case keys.
class AnnouncementOfferAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // Both times go out as FormatDate text, so a fraction of 120 ms is written as .12. The end type
  // is sent by its member name, such as GotIt, so renaming the member changes what is received.
  AnnouncementOfferAnalyticsEvent(const std::string& announcementName, TimePoint announcementStartTime,
                                  TimePoint announcementEndTime, AnnouncementEndType announcementEndType)
      : BaseAnalyticsEvent(AnalyticsEventType::AnnouncementOffer,
                           Json{{"announcementName", announcementName},
                                {"announcementStartTime", FormatDate(announcementStartTime)},
                                {"announcementEndTime", FormatDate(announcementEndTime)},
                                {"announcementEndType", std::string(Common::EnumName(announcementEndType))}}) {}
};

} // namespace Marivel::Analytics

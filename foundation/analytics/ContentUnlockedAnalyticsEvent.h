/*
 * Builds the payload that reports newly unlocked content by kind and name.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "foundation/analytics/ContentType.h"

#include <string>

namespace Marivel::Analytics {

// A mode or chapter became available: "content_type", "content_name".
class ContentUnlockedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // The kind is sent by member name, so a chapter gives "Chapter" and not its number 1.
  ContentUnlockedAnalyticsEvent(ContentType contentType, const std::string& contentName)
      : BaseAnalyticsEvent(
            AnalyticsEventType::ContentUnlocked,
            Json{{"content_type", std::string(Common::EnumName(contentType))}, {"content_name", contentName}}) {}
};

} // namespace Marivel::Analytics

#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Analytics {

// The sender bus: listeners of SendEvent take (AnalyticsEventType, appVersion,
// isDeveloper, payload).
enum class AnalyticsSenderEvents { SendEvent = 0 };

} // namespace Marivel::Analytics

COMMON_ENUM_NAMES(Marivel::Analytics::AnalyticsSenderEvents, SendEvent)

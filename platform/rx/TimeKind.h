#pragma once

namespace platform::rx {

// Which clock a timer counts: scaled game time (stands still at time scale 0) or real time.
enum class TimeKind { Scaled, Realtime };

} // namespace platform::rx

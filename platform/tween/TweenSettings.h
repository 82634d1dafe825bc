#pragma once

namespace platform::tween {

// How a tween with several loops repeats: from the start each time, or back and forth.
enum class LoopType { Restart, Yoyo };
// Which clock drives a tween: scaled game time (frozen at time scale 0) or real time.
enum class UpdateType { Scaled, Unscaled };
// Whether a tween is killed when it completes; keep it alive to restart or replay it.
enum class AutoKill { Yes, No };
// Whether Kill first jumps to the end and runs the completion callback.
enum class CompleteFirst { No, Yes };
// Whether Restart waits the tween's delay again.
enum class IncludeDelay { Yes, No };
// Whether Goto leaves the tween playing.
enum class AndPlay { No, Yes };
// How rotation tweens turn: the shortest way to the goal, or through every degree given
// (a turn of +360 makes a full circle).
enum class RotateMode { Fast, FastBeyond360 };

} // namespace platform::tween

/*
 * Passes each call with its arguments unchanged to the engine's static vibrator and keeps no
 * state, so how overlapping requests behave is decided there.
 */
#include "foundation/helpers/game/AndroidVibrator.h"

#include "engine/platform/Vibrator.h"

namespace Marivel::Helpers::Vibration {

void AndroidVibrator::Vibrate() { engine::Vibrator::Vibrate(); }
void AndroidVibrator::Vibrate(long long milliseconds) { engine::Vibrator::Vibrate(milliseconds); }
void AndroidVibrator::Vibrate(const std::vector<long long>& pattern, int repeat) {
  engine::Vibrator::Vibrate(pattern, repeat);
}
void AndroidVibrator::Cancel() { engine::Vibrator::Cancel(); }

} // namespace Marivel::Helpers::Vibration

/*
 * Answers each Vibrate form with the engine's argument-free call, so a pattern gives one buzz and
 * `repeat` starts no loop.
 */
#include "foundation/helpers/game/EngineVibrator.h"

#include "engine/platform/Vibrator.h"

namespace Marivel::Helpers::Vibration {

void EngineVibrator::Vibrate() { engine::Vibrator::Vibrate(); }
void EngineVibrator::Vibrate(long long) { engine::Vibrator::Vibrate(); }
void EngineVibrator::Vibrate(const std::vector<long long>&, int) { engine::Vibrator::Vibrate(); }

} // namespace Marivel::Helpers::Vibration

/*
 * Creates the vibrator on first demand, keeps it for later calls and forwards each request to it.
 */
#include "foundation/helpers/game/Vibration.h"

#include "engine/core/StaticResets.h"
#include "foundation/helpers/game/AndroidVibrator.h"
#include "foundation/helpers/game/EngineVibrator.h"

#include <memory>

namespace Marivel::Helpers::Vibration {
namespace {

std::unique_ptr<IVibrator>& Held() {
  static std::unique_ptr<IVibrator> vibrator;
  // The static flag makes the registration happen once. A reset destroys the vibrator and the next
  // call to Vibrator() builds a new one, so a reference obtained earlier must not be kept across a
  // reset.
  static const bool registered = engine::StaticResets::Register("Vibration", [] { vibrator.reset(); });
  (void)registered;
  return vibrator;
}

} // namespace

IVibrator& Vibration::Vibrator() {
  auto& held = Held();
  if (held == nullptr) {
    held = std::make_unique<AndroidVibrator>();
  }
  return *held;
}

void Vibration::Vibrate() { Vibrator().Vibrate(); }
void Vibration::Vibrate(long long milliseconds) { Vibrator().Vibrate(milliseconds); }
void Vibration::Vibrate(const std::vector<long long>& pattern, int repeat) { Vibrator().Vibrate(pattern, repeat); }
void Vibration::Cancel() { Vibrator().Cancel(); }
// The answer rests on the held object's type alone, and asking creates that object if there is
// none yet.
bool Vibration::HasVibrator() { return dynamic_cast<const EngineVibrator*>(&Vibrator()) == nullptr; }

} // namespace Marivel::Helpers::Vibration

#pragma once

#include "foundation/helpers/game/IVibrator.h"

#include <vector>

namespace Marivel::Helpers::Vibration {

// Device vibration for the game: forwards to the held vibrator, the device's own service.
class Vibration {
public:
  static IVibrator& Vibrator();

  static void Vibrate();
  static void Vibrate(long long milliseconds);
  static void Vibrate(const std::vector<long long>& pattern, int repeat);
  static void Cancel();
  // True unless the held vibrator is the engine's single-buzz one.
  static bool HasVibrator();
};

} // namespace Marivel::Helpers::Vibration

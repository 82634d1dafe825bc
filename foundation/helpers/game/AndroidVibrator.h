#pragma once

#include "foundation/helpers/game/IVibrator.h"

namespace Marivel::Helpers::Vibration {

// The device's vibrator service itself: durations, patterns and cancelling reach it as given.
class AndroidVibrator final : public IVibrator {
public:
  void Vibrate() override;
  void Vibrate(long long milliseconds) override;
  void Vibrate(const std::vector<long long>& pattern, int repeat) override;
  void Cancel() override;
};

} // namespace Marivel::Helpers::Vibration

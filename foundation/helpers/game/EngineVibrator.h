#pragma once

#include "foundation/helpers/game/IVibrator.h"

namespace Marivel::Helpers::Vibration {

// The engine's single handheld vibration: every form gives the same short buzz (duration and
// pattern are not used), and there is nothing to cancel.
class EngineVibrator final : public IVibrator {
public:
  void Vibrate() override;
  void Vibrate(long long milliseconds) override;
  void Vibrate(const std::vector<long long>& pattern, int repeat) override;
  void Cancel() override {}
};

} // namespace Marivel::Helpers::Vibration

#pragma once

#include <vector>

namespace Marivel::Helpers::Vibration {

class IVibrator {
public:
  virtual ~IVibrator() = default;

  virtual void Vibrate() = 0;
  virtual void Vibrate(long long milliseconds) = 0;
  // `repeat` is the index in the pattern to repeat from, -1 for once.
  virtual void Vibrate(const std::vector<long long>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;
};

} // namespace Marivel::Helpers::Vibration

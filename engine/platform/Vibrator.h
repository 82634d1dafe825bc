#pragma once

#include <vector>

namespace engine {

// One vibration request as the device received it.
struct VibrationCall {
  enum class Kind { Default, Milliseconds, Pattern, Cancel };
  Kind kind = Kind::Default;
  long long milliseconds = 0;
  std::vector<long long> pattern;
  int repeat = -1;
};

// The device vibrator. A desktop has none, so calls are only recorded (the front end or a test
// reads them); `HasVibrator` is false unless set.
class Vibrator {
public:
  static void Vibrate();
  static void Vibrate(long long milliseconds);
  // `repeat` is the index in the pattern to repeat from, -1 for once.
  static void Vibrate(const std::vector<long long>& pattern, int repeat);
  static void Cancel();

  static bool HasVibrator();
  static void SetHasVibrator(bool value);

  static const std::vector<VibrationCall>& Calls();
  static void Reset();
};

} // namespace engine

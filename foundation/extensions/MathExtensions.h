#pragma once

namespace Common::Extensions {

class MathExtensions {
public:
  // True when both numbers have the same sign, -1, 0 or +1 (so 0 matches only 0, and -0 counts
  // as 0). NaN has no sign and matches nothing.
  static bool HasSameSign(float a, float b);
};

} // namespace Common::Extensions

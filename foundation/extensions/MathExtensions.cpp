/*
 * Reduces two floats to -1, 0 or +1 and compares the results.
 */
#include "foundation/extensions/MathExtensions.h"

#include <cmath>

namespace Common::Extensions {
namespace {

int Sign(float value) { return (value > 0.0f) - (value < 0.0f); }

} // namespace

bool MathExtensions::HasSameSign(float a, float b) {
  // Sign gives 0 for NaN, so without this check NaN would match zero.
  if (std::isnan(a) || std::isnan(b)) {
    return false;
  }
  return Sign(a) == Sign(b);
}

} // namespace Common::Extensions

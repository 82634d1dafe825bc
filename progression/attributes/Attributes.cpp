/*
 * Scales attribute values, maps event kinds to the attribute that serves them and formats the
 * values as text. The multiplication operator runs each field through ScaleAttribute, so fields
 * round independently: two fields of 1 times 0.5 both become 0, although their sum times 0.5 is 1.
 */
#include "progression/attributes/Attributes.h"

#include <cmath>
#include <limits>

namespace Marivel::Social {

// For example, 5 times 0.5 is 2.5 and gives 2, while 7 times 0.5 is 3.5 and gives 4.
int ScaleAttribute(int value, float multiplier) {
  const float product = static_cast<float>(value) * multiplier;
  // NaN fails the comparison with 0, so it needs its own test; converting it to int would be
  // undefined.
  if (std::isnan(product) || product <= 0.0f) {
    return 0;
  }
  // Default rounding mode: halves go to the even integer.
  const float rounded = std::nearbyint(product);
  // 2147483647 is not a float; the first float at or above INT_MAX + 1 must clamp.
  if (rounded >= 2147483648.0f) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(rounded);
}

int Attributes::GetAttributeLevel(EventTypes eventType) const {
  switch (eventType) {
  case EventTypes::Tap: return skill;
  case EventTypes::Hold: return endurance;
  case EventTypes::Double: return technique;
  case EventTypes::Swipe: return speed;
  default: return 0;
  }
}

Attributes operator*(const Attributes& a, float multiplier) {
  return {ScaleAttribute(a.skill, multiplier), ScaleAttribute(a.technique, multiplier),
          ScaleAttribute(a.endurance, multiplier), ScaleAttribute(a.speed, multiplier),
          ScaleAttribute(a.power, multiplier)};
}

std::string Attributes::ToString() const {
  return "Skill: " + std::to_string(skill) + "; Technique: " + std::to_string(technique) +
         "; Endurance: " + std::to_string(endurance) + "; Speed: " + std::to_string(speed) +
         "; Power: " + std::to_string(power) + ";";
}

} // namespace Marivel::Social

#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EventTypes.h"

#include <string>
#include <tuple>

namespace Marivel::Social {

// Five attribute values of one marker family. Tap events are served by skill, Hold by
// endurance, Double by technique and Swipe by speed; power feeds a separate score multiplier.
class Attributes {
public:
  constexpr Attributes() = default;
  constexpr Attributes(int skill_, int technique_, int endurance_, int speed_, int power_)
      : skill(skill_), technique(technique_), endurance(endurance_), speed(speed_), power(power_) {}

  constexpr int Skill() const { return skill; }
  constexpr int Technique() const { return technique; }
  constexpr int Endurance() const { return endurance; }
  constexpr int Speed() const { return speed; }
  constexpr int Power() const { return power; }

  // skill + technique + endurance + speed; power is not part of it.
  constexpr int TotalAttributes() const { return skill + technique + endurance + speed; }
  // The attribute that serves the event kind; 0 for Break, Showtime and anything else.
  int GetAttributeLevel(EventTypes eventType) const;

  // Field by field; sums are not clamped.
  friend constexpr Attributes operator+(const Attributes& a, const Attributes& b) {
    return {a.skill + b.skill, a.technique + b.technique, a.endurance + b.endurance, a.speed + b.speed,
            a.power + b.power};
  }
  // Each field times the multiplier in single precision, rounded half to even, clamped to
  // 0..INT_MAX: a negative bonus contributes nothing.
  friend Attributes operator*(const Attributes& a, float multiplier);

  constexpr bool operator==(const Attributes&) const = default;

  // "Skill: {0}; Technique: {1}; Endurance: {2}; Speed: {3}; Power: {4};"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("skill", &Attributes::skill), Field("technique", &Attributes::technique),
                           Field("endurance", &Attributes::endurance), Field("speed", &Attributes::speed),
                           Field("power", &Attributes::power));
  }

private:
  int skill = 0;
  int technique = 0;
  int endurance = 0;
  int speed = 0;
  int power = 0;
};

// One rounded, clamped product as the attribute rules make it (exposed for the records that scale
// single values the same way).
int ScaleAttribute(int value, float multiplier);

} // namespace Marivel::Social

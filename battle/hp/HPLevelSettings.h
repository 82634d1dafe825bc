#pragma once

#include "battle/hp/MarkerDamage.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EventRating.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// The dance-HP rules from one player level on.
struct HPLevelSettings {
  int Level = 0;
  int MaxDanceHP = 0;
  std::vector<MarkerDamage> MarkerDamages;

  // The damage of the first entry with that rating; nullopt when none has it.
  std::optional<int> DamageFor(EventRating rating) const;
  // "MaxDanceHP: {0}, MarkerDamages: {1}" (entries joined by a blank).
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Level", &HPLevelSettings::Level), Field("MaxDanceHP", &HPLevelSettings::MaxDanceHP),
                           Field("MarkerDamages", &HPLevelSettings::MarkerDamages));
  }
};

} // namespace Marivel

#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/RatingLetters.h"

#include <tuple>

namespace Marivel {

// One letter threshold of a level: the letter is reached by a score fraction strictly above
// `dispersion` (a fraction of the battle's predicted maximum score).
struct RatingDispersion {
  RatingLetters letter = RatingLetters::C;
  float dispersion = 0.0f;

  RatingLetters Letter() const { return letter; }
  float Dispersion() const { return dispersion; }

  bool operator==(const RatingDispersion&) const = default;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("letter", &RatingDispersion::letter),
                           Field("dispersion", &RatingDispersion::dispersion));
  }
};

} // namespace Marivel

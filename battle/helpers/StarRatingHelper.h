#pragma once

#include "foundation/tables/RatingLetters.h"
#include "progression/levels/RatingDispersion.h"

#include <vector>

namespace Marivel::Helpers {

// The rule that turns a score fraction into a rating letter.
class StarRatingHelper {
public:
  // The letter of the LAST threshold lying strictly below the fraction; 0 (no letter) when none
  // does, also for a fraction that is not a number.
  static RatingLetters GetRating(float scoreFraction, const std::vector<RatingDispersion>& dispersions);
  // A level's thresholds as a battle keeps them: ordered by letter (C to S, stable), exact
  // duplicates (same letter and dispersion) removed.
  static std::vector<RatingDispersion> OrderDispersions(const std::vector<RatingDispersion>& levelDispersions);
};

} // namespace Marivel::Helpers

/*
 * Maps a score fraction to a letter by scanning thresholds in list order, where the last match
 * wins. OrderDispersions supplies the letter order that this scan depends on.
 */
#include "battle/helpers/StarRatingHelper.h"

#include <algorithm>

namespace Marivel::Helpers {

RatingLetters StarRatingHelper::GetRating(float scoreFraction, const std::vector<RatingDispersion>& dispersions) {
  RatingLetters letter = static_cast<RatingLetters>(0);
  for (const RatingDispersion& entry : dispersions) {
    // With thresholds 0.3, 0.6 and 0.9, a fraction of exactly 0.6 passes only the first and gets
    // its letter.
    if (entry.Dispersion() < scoreFraction) {
      letter = entry.Letter();
    }
  }
  return letter;
}

std::vector<RatingDispersion>
StarRatingHelper::OrderDispersions(const std::vector<RatingDispersion>& levelDispersions) {
  std::vector<RatingDispersion> ordered = levelDispersions;
  std::stable_sort(ordered.begin(), ordered.end(), [](const RatingDispersion& a, const RatingDispersion& b) {
    return static_cast<int>(a.Letter()) < static_cast<int>(b.Letter());
  });
  std::vector<RatingDispersion> result;
  for (const RatingDispersion& entry : ordered) {
    // Keeping the first of equal entries preserves the sorted order.
    if (std::find(result.begin(), result.end(), entry) == result.end()) {
      result.push_back(entry);
    }
  }
  return result;
}

} // namespace Marivel::Helpers

/*
 * Looks for a run of failures at the end of a dancer's history.
 */
#include "battle/model/CharacterModel.h"

namespace Marivel {

bool CharacterModel::CheckForMisses() const {
  if (results.size() < 4 || ShowtimeIsActive) {
    return false;
  }
  // With 4 results this reads indexes 1 to 3; the size test keeps the unsigned subtraction from
  // wrapping.
  for (std::size_t i = results.size() - 3; i < results.size(); ++i) {
    if (!IsFailed(results[i].EventRating)) {
      return false;
    }
  }
  return true;
}

} // namespace Marivel

/*
 * Adds two chance-based rewards of the same resource into a new one.
 */
#include "progression/rewards/ResourceWithProbability.h"

#include <stdexcept>

namespace Marivel {

ResourceWithProbability operator+(const ResourceWithProbability& a, const ResourceWithProbability& b) {
  if (a.type != b.type) {
    throw std::invalid_argument("operands are of different resource types");
  }
  if (a.itemId != b.itemId) {
    throw std::invalid_argument("operands are of different types");
  }
  // Chances 0.2 and 0.6 give 0.4. The mean is pairwise, so the grouping of a longer sum affects
  // the chance.
  return ResourceWithProbability(a.type, a.itemId, a.amount + b.amount, a.firstTimeGuaranteed && b.firstTimeGuaranteed,
                                 (a.chance + b.chance) * 0.5f);
}

} // namespace Marivel

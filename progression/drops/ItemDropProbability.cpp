/*
 * Formats one item's drop chance as text, using the shortest exact float form.
 */
#include "progression/drops/ItemDropProbability.h"

#include "progression/common/FloatText.h"

namespace Marivel {

std::string ItemDropProbability::ToString() const {
  return "ItemId: " + ItemId + ", Probability: " + FloatText(Probability);
}

} // namespace Marivel

/*
 * Keeps summed weights per item id in a plain list, searched from the front, so first-arrival
 * order survives.
 */
#include "progression/drops/DropWeights.h"

namespace Marivel {

// Adding A 0.5, B 1, A 0.25 leaves A 0.75, then B 1.
void DropWeights::Add(std::string_view itemId, float amount) {
  for (auto& [id, value] : entries) {
    if (id == itemId) {
      value += amount;
      return;
    }
  }
  entries.emplace_back(std::string(itemId), amount);
}

float DropWeights::Get(std::string_view itemId) const {
  for (const auto& [id, value] : entries) {
    if (id == itemId) {
      return value;
    }
  }
  return 0.0f;
}

float DropWeights::Sum() const {
  float sum = 0.0f;
  for (const auto& entry : entries) {
    sum += entry.second;
  }
  return sum;
}

} // namespace Marivel

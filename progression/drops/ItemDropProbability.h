#pragma once

#include <string>
#include <utility>

namespace Marivel {

// The chance, in percent (0 to 100), that a loot box gives an item.
struct ItemDropProbability {
  std::string ItemId;
  float Probability = 0.0f;

  ItemDropProbability() = default;
  ItemDropProbability(std::string itemId, float probability) : ItemId(std::move(itemId)), Probability(probability) {}

  // "ItemId: {0}, Probability: {1}"
  std::string ToString() const;
};

} // namespace Marivel

#pragma once

#include <string>
#include <utility>

namespace Marivel {

// What a reward tile shows: an already localized name, an icon key (may be empty) and an amount.
struct RewardData {
  std::string DisplayName;
  std::string SpriteAddressable;
  int Amount = 0;

  RewardData() = default;
  RewardData(std::string displayName, std::string spriteAddressable, int amount)
      : DisplayName(std::move(displayName)), SpriteAddressable(std::move(spriteAddressable)), Amount(amount) {}

  bool ShowAmount() const { return Amount > 0; }

  // "DisplayName: {0}, SpriteAddressable: {1}, Amount: {2}, ShowAmount: {3}"
  std::string ToString() const;
};

} // namespace Marivel

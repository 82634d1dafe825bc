/*
 * Builds a one-line text of a reward tile; ShowAmount is derived from Amount, so 0 prints False.
 */
#include "progression/rewards/RewardData.h"

namespace Marivel {

std::string RewardData::ToString() const {
  return "DisplayName: " + DisplayName + ", SpriteAddressable: " + SpriteAddressable +
         ", Amount: " + std::to_string(Amount) + ", ShowAmount: " + (ShowAmount() ? "True" : "False");
}

} // namespace Marivel

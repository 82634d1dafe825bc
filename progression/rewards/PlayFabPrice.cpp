/*
 * Formats a price for display with an inline sprite tag, and as plain text.
 */
#include "progression/rewards/PlayFabPrice.h"

#include "foundation/extensions/StringExtensions.h"
#include "progression/common/ResourceType.h"

namespace Marivel {

std::string PlayFabPrice::GetAmountAndIconString() const {
  // Backend currency codes arrive in any letter case ("hc" is HC).
  ResourceType type = ResourceType::None;
  // The first name that matches wins; a Name without a match, such as an item id, keeps None and
  // so shows None's number.
  for (const auto& entry : Common::EnumNames<ResourceType>::Entries) {
    if (StringExtensions::EqualsIgnoreCase(entry.name, Name)) {
      type = entry.value;
      break;
    }
  }
  return std::to_string(Amount) + " <sprite=" + std::to_string(static_cast<int>(type)) + "> ";
}

std::string PlayFabPrice::ToString() const { return "Name: " + Name + ", Amount: " + std::to_string(Amount); }

} // namespace Marivel

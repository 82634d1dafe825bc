/*
 * Converts a reward's text id into a typed Resource or into display data, carrying the amount
 * through unchanged in both cases.
 */
#include "progression/levels/GameLevelReward.h"

#include "engine/core/Debug.h"
#include "foundation/extensions/StringExtensions.h"
#include "progression/rewards/ItemsUtil.h"

namespace Marivel {

std::string GameLevelReward::ToString() const {
  return "Id: " + Id + ", Amount: " + std::to_string(Amount) + " (from " + std::string(Common::EnumName(Source)) + ")";
}

Resource GameLevelReward::ToResource() const {
  if (StringExtensions::EqualsIgnoreCase(Id, "Exp")) {
    return Resource(ResourceType::Exp, "", Amount);
  }
  // Only this branch fills the item id of the resource; "exp" with amount 50 gives type Exp, an
  // empty item id and 50.
  if (const auto itemId = ItemsUtil::ParseDecimalItemId(Id)) {
    return Resource(ResourceType::Item, *itemId, Amount);
  }
  if (const auto type = Common::ParseEnumName<ResourceType>(Id)) {
    return Resource(*type, "", Amount);
  }
  // The amount is kept even here, so callers must test the type to notice a bad id.
  engine::Debug::LogError("GameLevelReward: '" + Id + "' is neither Exp, a catalog item id nor a resource type");
  return Resource(ResourceType::None, "", Amount);
}

RewardData GameLevelReward::ToRewardData() const {
  std::string name;
  std::string icon;
  ItemsUtil::GetNameAndIconAddressable(Id, name, icon);
  return RewardData(name, icon, Amount);
}

} // namespace Marivel

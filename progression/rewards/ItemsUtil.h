#pragma once

#include "progression/rewards/RewardData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel {

// Turns reward ids into what reward tiles show. A reward id is, tested in this order: "Exp" in
// any letter case, a decimal integer (a catalog item id), or the exact name of a ResourceType.
class ItemsUtil {
public:
  ItemsUtil() = delete;

  // The display name and icon key of one reward id. A decimal id the catalog lacks, or a text
  // of none of the three forms, is logged and shows the id itself with no icon.
  static void GetNameAndIconAddressable(std::string_view inputItemId, std::string& name, std::string& iconAddressable);
  // One RewardData per distinct id (exact text, first-occurrence order), amount = occurrences.
  static std::vector<RewardData> MergeRewardData(const std::vector<std::string>& itemsIds);

  // The canonical decimal text of a 32-bit decimal integer (blanks around it and a sign
  // allowed): " +007 " gives "7". Nothing for any other text.
  static std::optional<std::string> ParseDecimalItemId(std::string_view text);
};

} // namespace Marivel

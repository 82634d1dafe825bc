/*
 * Resolves reward ids to a localized name and an icon key, and folds a list of ids into counted
 * tiles. MergeRewardData groups first and then resolves each distinct id once, so a repeated
 * unknown id is logged once per call. Nothing is stored between calls; the catalog and the
 * localization manager supply the names.
 */
#include "progression/rewards/ItemsUtil.h"

#include "engine/core/Debug.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/common/ResourceType.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace Marivel {

std::optional<std::string> ItemsUtil::ParseDecimalItemId(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  // from_chars takes a minus but no plus.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars would accept the minus left over from "+-5", so a pair of signs is refused here.
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  if (text.empty()) {
    return std::nullopt;
  }
  std::int32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over ("12a", "1 2") or a value outside 32 bits, such as 2147483648, fails the whole
  // parse rather than yielding a prefix.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return std::to_string(value);
}

void ItemsUtil::GetNameAndIconAddressable(std::string_view inputItemId, std::string& name,
                                          std::string& iconAddressable) {
  if (StringExtensions::EqualsIgnoreCase(inputItemId, "Exp")) {
    // Taken from the enum member, so "EXP" and "exp" get the same icon key.
    iconAddressable = Common::EnumName(ResourceType::Exp);
    name = Localization::LocalizationManager::GetLocalizedResourceName(ResourceType::Exp);
    return;
  }
  // The lookup uses the canonical text, so "007" finds item "7", while the warning and the
  // fallback name keep the id as given.
  if (const auto itemId = ItemsUtil::ParseDecimalItemId(inputItemId)) {
    const auto item = ItemsCatalog::GetItemById(*itemId);
    if (!item) {
      engine::Debug::LogWarning("Reward item " + std::string(inputItemId) + " is not in the catalog");
      name = std::string(inputItemId);
      iconAddressable.clear();
      return;
    }
    name = item->LocalizedDisplayName();
    iconAddressable = item->CustomData() != nullptr ? item->CustomData()->IconAddressable : std::string();
    return;
  }
  if (const auto type = Common::ParseEnumName<ResourceType>(inputItemId)) {
    name = Localization::LocalizationManager::GetLocalizedResourceName(*type);
    iconAddressable = std::string(inputItemId);
    return;
  }
  engine::Debug::LogWarning("Reward id '" + std::string(inputItemId) +
                            "' is neither Exp, a catalog item id nor a resource name");
  name = std::string(inputItemId);
  iconAddressable.clear();
}

std::vector<RewardData> ItemsUtil::MergeRewardData(const std::vector<std::string>& itemsIds) {
  std::vector<std::pair<std::string, int>> groups;
  for (const auto& id : itemsIds) {
    // A linear search keeps first-occurrence order: "7", "Exp", "7" becomes 7 with 2, then Exp
    // with 1. "7" and "07" stay two groups although both name one item.
    auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.first == id; });
    if (found == groups.end()) {
      groups.emplace_back(id, 1);
    } else {
      ++found->second;
    }
  }
  std::vector<RewardData> rewards;
  rewards.reserve(groups.size());
  for (const auto& [id, count] : groups) {
    std::string name;
    std::string icon;
    GetNameAndIconAddressable(id, name, icon);
    rewards.emplace_back(std::move(name), std::move(icon), count);
  }
  return rewards;
}

} // namespace Marivel

#include "battle/helpers/GenericCollectionExtensions.h"

#include <algorithm>

namespace Marivel::Assets::InternalAssets::Scripts::Common::Extensions {

std::vector<Marivel::GameLevelReward> GenericCollectionExtensions::ShrinkGameLevelRewards(
    const std::vector<Marivel::GameLevelReward>& rewards) {
  std::vector<Marivel::GameLevelReward> result;
  for (const auto& reward : rewards) {
    // Matched on id AND source: comparing only the first entry of an id would split rewards of
    // one source whenever another source of that id came first.
    auto found = std::find_if(result.begin(), result.end(), [&](const Marivel::GameLevelReward& entry) {
      return entry.Id == reward.Id && entry.Source == reward.Source;
    });
    if (found != result.end()) {
      found->SetAmount(found->Amount + reward.Amount);
    } else {
      result.emplace_back(reward.Id, reward.Amount, reward.Source);
    }
  }
  return result;
}

} // namespace Marivel::Assets::InternalAssets::Scripts::Common::Extensions

#pragma once

#include "progression/levels/GameLevelReward.h"

#include <vector>

namespace Marivel::Assets::InternalAssets::Scripts::Common::Extensions {

class GenericCollectionExtensions {
public:
  // New entries, one per (Id, Source) pair in first-seen order, with the amounts summed; the
  // input is not changed.
  static std::vector<Marivel::GameLevelReward> ShrinkGameLevelRewards(const std::vector<Marivel::GameLevelReward>& rewards);
};

} // namespace Marivel::Assets::InternalAssets::Scripts::Common::Extensions

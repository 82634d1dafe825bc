/*
 * Builds one display entry per reward, in the same order, looking up name and icon by item id and
 * passing the amount along; no rewards give an empty list.
 */
#include "backend/leaderboards/LeaderboardPrizesModel.h"

#include "progression/rewards/ItemsUtil.h"

namespace Marivel {

std::vector<RewardData> LeaderboardPrizeItem::GetRewardAsRewardData() const {
  std::vector<RewardData> shown;
  shown.reserve(Rewards.size());
  for (const LeaderboardReward& reward : Rewards) {
    std::string name;
    std::string icon;
    ItemsUtil::GetNameAndIconAddressable(reward.ItemId, name, icon);
    shown.emplace_back(std::move(name), std::move(icon), reward.Amount);
  }
  return shown;
}

} // namespace Marivel

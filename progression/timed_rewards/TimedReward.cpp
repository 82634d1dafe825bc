/*
 * Writes the chain and its steps as text: the manager data joins the steps, and each step joins
 * its own rewards.
 */
#include "progression/timed_rewards/TimedReward.h"

#include "foundation/extensions/CollectionExtensions.h"
#include "progression/common/FloatText.h"

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

std::string TimedReward::ToString() const {
  return "SecondsToWait: " + FloatText(SecondsToWait) +
         ", Rewards: " + Common::Extensions::CollectionExtensions::ToStringWithSeparator(Rewards, " ");
}

// Rewards within a step are blank-separated too, so "SecondsToWait" marks where the next step
// starts.
std::string TimedRewardsManagerData::ToString() const {
  return Common::Extensions::CollectionExtensions::ToStringWithSeparator(RewardsData, " ");
}

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards

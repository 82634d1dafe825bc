/*
 * Formats the answer to a reward request as one line of text, with the flag spelled "True" or
 * "False", the rewards joined by single spaces and the time in ISO form.
 */
#include "progression/timed_rewards/TryGetTimedRewardResult.h"

#include "engine/time/DateTimeText.h"
#include "foundation/extensions/CollectionExtensions.h"

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

std::string TryGetTimedRewardResult::ToString() const {
  return "NextRewardIndex: " + std::to_string(NextRewardIndex) + ", GetReward: " + (GetReward ? "True" : "False") +
         ", Rewards: " + Common::Extensions::CollectionExtensions::ToStringWithSeparator(Rewards, " ") +
         ", TimeOfNextReward: " + engine::DateTimeText::FormatIso(TimeOfNextReward);
}

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards

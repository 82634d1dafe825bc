/*
 * Formats a level as text and collects the rewards for a rating letter.
 */
#include "progression/levels/GameLevel.h"

namespace Marivel {

std::string GameLevel::ToString() const {
  return "Level| Id: " + std::to_string(Id) + ", Energy: " + std::to_string(Energy) +
         ", QTEType: " + Common::EnumName(QTEType) + ", Scene: " + Common::EnumName(Scene) + ", QTEPath: " + QTEPath;
}

std::vector<RewardData> GameLevel::GetUniqueRewardsByLetter(RatingLetters letter) const {
  std::vector<RewardData> rewards;
  for (const auto& entry : RewardsData) {
    if (entry.Rating == letter) {
      for (const auto& reward : entry.Rewards) {
        rewards.push_back(reward.ToRewardData());
      }
      // Later entries of the same letter are ignored: with C entries holding 2 and 1 rewards, the
      // answer has 2.
      break;
    }
  }
  return rewards;
}

} // namespace Marivel

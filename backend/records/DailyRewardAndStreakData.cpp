/*
 * Appends the reward to the check's text, with nothing after the label when it is null.
 */
#include "backend/records/DailyRewardAndStreakData.h"

namespace Marivel {

std::string DailyRewardAndStreakData::ToString() const {
  return DailyRewardCheckData::ToString() + ", Reward: " + (Reward ? Reward->ToString() : std::string());
}

} // namespace Marivel

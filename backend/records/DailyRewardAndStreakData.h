#pragma once

#include "backend/records/DailyRewardCheckData.h"
#include "progression/levels/GameLevelReward.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel {

// Answer of "tryGetDailyReward": the check after the claim and the reward granted (null when
// nothing was due).
struct DailyRewardAndStreakData : DailyRewardCheckData {
  std::shared_ptr<GameLevelReward> Reward;

  // The check's text, then ", Reward: " and the reward.
  std::string ToString() const override;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(std::make_tuple(Field("CanHaveReward", &DailyRewardAndStreakData::CanHaveReward),
                                          Field("Streak", &DailyRewardAndStreakData::Streak),
                                          Field("Status", &DailyRewardAndStreakData::Status),
                                          Field("NextEligibleGrant", &DailyRewardAndStreakData::NextEligibleGrant)),
                          std::make_tuple(Field("Reward", &DailyRewardAndStreakData::Reward)));
  }
};

} // namespace Marivel

#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/backend/ItemIdAndAmount.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

// One step of the timed-reward chain.
struct TimedReward {
  // Used only for the first wait of an account (from its creation).
  float SecondsToWait = 0.0f;
  std::vector<ItemIdAndAmount> Rewards;

  // "SecondsToWait: {0}, Rewards: {1}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("SecondsToWait", &TimedReward::SecondsToWait),
                           Field("Rewards", &TimedReward::Rewards));
  }
};

// The title file "TimedRewards": the chain in order.
struct TimedRewardsManagerData {
  std::vector<TimedReward> RewardsData;

  // The steps' texts joined with one blank.
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("RewardsData", &TimedRewardsManagerData::RewardsData));
  }
};

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards

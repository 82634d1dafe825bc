#pragma once

#include "foundation/serialization/JsonConverter.h"
#include "progression/timed_rewards/TryGetTimedRewardResult.h"

// Answer of "tryGetTimedReward": {"NextRewardIndex", "GetReward", "Rewards", "TimeOfNextReward"}.
template <>
struct Common::Serialization::JsonConverter<
    Marivel::Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult> {
  static Json Write(const Marivel::Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult& value);
  static void Read(const Json& json,
                   Marivel::Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult& value);
};

namespace Marivel {

// The timed reward's rewards merged: same Id and Source summed into the first entry, in order of
// first appearance.
class TimedRewardResults {
public:
  TimedRewardResults() = delete;
  static void ShrinkRewards(Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult& result);
};

} // namespace Marivel

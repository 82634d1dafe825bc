#pragma once

#include "foundation/serialization/JsonConverter.h"

#include <chrono>
#include <string>

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

// The player's place in the timed-reward chain (read-only data "TimedRewards", written by the
// backend). A default time means none is stored.
struct TimedRewardsSaveData {
  using TimePoint = std::chrono::system_clock::time_point;

  int Index = 0;
  TimePoint TimeOfNextReward{};

  void Set(int index, TimePoint timeOfNextReward) {
    Index = index;
    TimeOfNextReward = timeOfNextReward;
  }
  bool HasTimeOfNextReward() const { return TimeOfNextReward != TimePoint{}; }

  // "Index: {0}, TimeOfNextReward: {1}"
  std::string ToString() const;
};

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards

// {"Index": int, "TimeOfNextReward": ISO 8601 UTC text}.
template <>
struct Common::Serialization::JsonConverter<
    Marivel::Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsSaveData> {
  static Json Write(const Marivel::Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsSaveData& value);
  static void Read(const Json& json,
                   Marivel::Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsSaveData& value);
};

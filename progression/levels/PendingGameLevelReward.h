#pragma once

#include "progression/levels/GameLevelReward.h"

#include <chrono>
#include <string>

namespace Marivel {

// A reward waiting to be claimed, with the unix time it arrived and the backend's stable id,
// by which it is collected.
class PendingGameLevelReward : public GameLevelReward {
public:
  int ReceivedTime = 0;
  std::string RewardId;

  // Converted on first read and kept.
  std::chrono::system_clock::time_point ReceivedDateTime() const {
    if (receivedDateTime == std::chrono::system_clock::time_point{}) {
      receivedDateTime = std::chrono::system_clock::time_point{} + std::chrono::seconds(ReceivedTime);
    }
    return receivedDateTime;
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(GameLevelReward::Fields(),
                          std::make_tuple(Field("ReceivedTime", &PendingGameLevelReward::ReceivedTime),
                                          Field("RewardId", &PendingGameLevelReward::RewardId)));
  }

private:
  mutable std::chrono::system_clock::time_point receivedDateTime{};
};

} // namespace Marivel

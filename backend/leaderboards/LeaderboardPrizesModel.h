#pragma once

#include "foundation/common/Event.h"
#include "foundation/serialization/JsonField.h"
#include "progression/rewards/RewardData.h"

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// One prize of a place range: "Exp", a numeric catalog item id or a ResourceType name.
struct LeaderboardReward {
  std::string ItemId;
  int Amount = 0;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("ItemId", &LeaderboardReward::ItemId), Field("Amount", &LeaderboardReward::Amount));
  }
};

// The prizes of the places FromPlace..ToPlace (1-based, inclusive). IsValid (the local player's
// place lies in the range) and TimeLeft (until the leaderboard resets) are the client's own.
struct LeaderboardPrizeItem {
  int FromPlace = 0;
  int ToPlace = 0;
  std::vector<LeaderboardReward> Rewards;
  bool IsValid = false;
  std::chrono::seconds TimeLeft{0};
  Common::Event<bool> OnIsValidChangedEvent;
  Common::Event<std::chrono::seconds> OnTimeLeftChangedEvent;

  bool Contains(int place) const { return FromPlace <= place && place <= ToPlace; }
  void SetIsValid(bool value) {
    IsValid = value;
    OnIsValidChangedEvent.Invoke(value);
  }
  void SetTimeSpan(std::chrono::seconds value) {
    TimeLeft = value;
    OnTimeLeftChangedEvent.Invoke(value);
  }
  // The rewards as reward tiles show them, in table order.
  std::vector<RewardData> GetRewardAsRewardData() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("FromPlace", &LeaderboardPrizeItem::FromPlace),
                           Field("ToPlace", &LeaderboardPrizeItem::ToPlace),
                           Field("Rewards", &LeaderboardPrizeItem::Rewards));
  }
};

// A prize table of the title data, rows in display order.
struct LeaderboardPrizesModel {
  std::vector<LeaderboardPrizeItem> Items;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Items", &LeaderboardPrizesModel::Items));
  }
};

} // namespace Marivel

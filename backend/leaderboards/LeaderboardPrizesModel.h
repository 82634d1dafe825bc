#pragma once

#include "foundation/serialization/JsonField.h"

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

// The prizes of the places FromPlace..ToPlace (1-based, inclusive).
struct LeaderboardPrizeItem {
  int FromPlace = 0;
  int ToPlace = 0;
  std::vector<LeaderboardReward> Rewards;

  bool Contains(int place) const { return FromPlace <= place && place <= ToPlace; }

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

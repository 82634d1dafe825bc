#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/levels/ResourceSource.h"
#include "progression/rewards/Resource.h"
#include "progression/rewards/RewardData.h"

#include <string>
#include <tuple>
#include <utility>

namespace Marivel {

// One reward of a level, a quest or a timed reward: "Exp", a numeric catalog item id or a
// ResourceType name, with its amount and where it comes from.
class GameLevelReward {
public:
  GameLevelReward() = default;
  GameLevelReward(std::string id, int amount, ResourceSource source)
      : Id(std::move(id)), Amount(amount), Source(source) {}
  virtual ~GameLevelReward() = default;

  // "Exp" (any case) is experience, a decimal id a catalog item, else a ResourceType name; an id
  // of none of these (bad data) is logged and gives type None.
  Resource ToResource() const;
  // Display name, icon and amount.
  RewardData ToRewardData() const;

  void SetAmount(int amount) { Amount = amount; }
  void SetSource(ResourceSource source) { Source = source; }

  // "Id: {0}, Amount: {1} (from {2})"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Id", &GameLevelReward::Id), Field("Amount", &GameLevelReward::Amount),
                           Field("Source", &GameLevelReward::Source));
  }

  std::string Id;
  int Amount = 0;
  ResourceSource Source = ResourceSource::Story;
};

} // namespace Marivel

#pragma once

#include "battle/model/IBattlePlayer.h"
#include "progression/players/BasePlayer.h"

#include <memory>
#include <vector>

namespace Marivel {

// A progression player (the local account, a bot or a remote player) as the battle's scoring
// reads it.
class BattlePlayerAdapter : public IBattlePlayer {
public:
  explicit BattlePlayerAdapter(std::shared_ptr<BasePlayer> player);

  const std::string& PlayerId() const override { return player->PlayerId(); }
  const std::string& PlayerName() const override { return player->PlayerName(); }
  // Of the local account's picked boosters only those its inventory (as last read from the
  // backend) holds at the start of the battle apply; a booster it does not hold is not paid for.
  float GetBuffValue(BuffType type) const override;
  int GetAttributeLevel(QTEType qteType, DanceType danceType, EventTypes eventType) const override;
  int GetPower(QTEType qteType, DanceType danceType) const override;

  const std::shared_ptr<BasePlayer>& Player() const { return player; }

private:
  std::shared_ptr<BasePlayer> player;
  std::vector<std::shared_ptr<BuffInventoryItem>> buffs;
};

} // namespace Marivel

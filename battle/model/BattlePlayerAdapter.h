#pragma once

#include "battle/model/IBattlePlayer.h"
#include "progression/players/BasePlayer.h"

#include <memory>

namespace Marivel {

// A progression player (the local account, a bot or a remote player) as the battle's scoring
// reads it.
class BattlePlayerAdapter : public IBattlePlayer {
public:
  explicit BattlePlayerAdapter(std::shared_ptr<BasePlayer> player);

  const std::string& PlayerId() const override { return player->PlayerId(); }
  const std::string& PlayerName() const override { return player->PlayerName(); }
  float GetBuffValue(BuffType type) const override { return player->GetBuffValue(type); }
  int GetAttributeLevel(QTEType qteType, DanceType danceType, EventTypes eventType) const override;
  int GetPower(QTEType qteType, DanceType danceType) const override;

  const std::shared_ptr<BasePlayer>& Player() const { return player; }

private:
  std::shared_ptr<BasePlayer> player;
};

} // namespace Marivel

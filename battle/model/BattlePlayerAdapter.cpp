#include "battle/model/BattlePlayerAdapter.h"

#include "progression/attributes/DanceAttributes.h"

#include <stdexcept>

namespace Marivel {

BattlePlayerAdapter::BattlePlayerAdapter(std::shared_ptr<BasePlayer> basePlayer) : player(std::move(basePlayer)) {
  if (!player) {
    throw std::invalid_argument("BattlePlayerAdapter needs a player");
  }
}

int BattlePlayerAdapter::GetAttributeLevel(QTEType qteType, DanceType danceType, EventTypes eventType) const {
  return player->GetDanceAttributes(danceType).GetAttributes(qteType).GetAttributeLevel(eventType);
}

int BattlePlayerAdapter::GetPower(QTEType qteType, DanceType danceType) const {
  return player->GetDanceAttributes(danceType).GetAttributes(qteType).Power();
}

} // namespace Marivel

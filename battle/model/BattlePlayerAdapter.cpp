/*
 * Wraps a player for battle and decides once, at construction, which of its buffs apply.
 * GetBuffValue answers from that filtered list, so a buff the player gains later is not picked up,
 * while attribute levels and power are read from the wrapped player on each call.
 */
#include "battle/model/BattlePlayerAdapter.h"

#include "engine/core/Debug.h"
#include "foundation/extensions/StringExtensions.h"
#include "progression/account/PlayerAccount.h"
#include "progression/attributes/DanceAttributes.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Marivel {

BattlePlayerAdapter::BattlePlayerAdapter(std::shared_ptr<BasePlayer> basePlayer) : player(std::move(basePlayer)) {
  if (!player) {
    throw std::invalid_argument("BattlePlayerAdapter needs a player");
  }
  // Only a PlayerAccount has its inventory checked. For any other player the cast gives null and
  // every non-null buff is kept.
  const auto account = std::dynamic_pointer_cast<PlayerAccount>(player);
  for (const auto& buff : player->CurrentBuffs) {
    if (buff == nullptr) {
      continue;
    }
    const auto& slots = account != nullptr ? account->Inventory.Slots() : std::vector<InventoryModel::SlotPtr>{};
    const bool held = std::any_of(slots.begin(), slots.end(), [&buff](const InventoryModel::SlotPtr& slot) {
      return slot != nullptr && !slot->IsEmpty() && StringExtensions::EqualsIgnoreCase(slot->Id(), buff->Item().ItemId);
    });
    if (account != nullptr && !held) {
      engine::Debug::LogWarning("BattlePlayerAdapter: booster " + buff->Item().ItemId +
                                " is not held; it does not apply");
      continue;
    }
    buffs.push_back(buff);
  }
}

float BattlePlayerAdapter::GetBuffValue(BuffType type) const {
  // The first buff of the type wins and values are not added up: with two of 1.5 and 2, in that
  // order, the result is 1.5.
  for (const auto& buff : buffs) {
    const auto* data = buff->CustomData();
    if (data != nullptr && data->BuffType == type) {
      return data->Value;
    }
  }
  return BasePlayer::GetDefaultBuffValue(type);
}

int BattlePlayerAdapter::GetAttributeLevel(QTEType qteType, DanceType danceType, EventTypes eventType) const {
  return player->GetDanceAttributes(danceType).GetAttributes(qteType).GetAttributeLevel(eventType);
}

int BattlePlayerAdapter::GetPower(QTEType qteType, DanceType danceType) const {
  return player->GetDanceAttributes(danceType).GetAttributes(qteType).Power();
}

} // namespace Marivel

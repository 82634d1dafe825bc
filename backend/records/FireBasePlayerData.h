#pragma once

#include "progression/dancers/CharacterSaveData.h"
#include "progression/levels/PendingGameLevelReward.h"
#include "progression/staff/PersonnelSaveData.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// Answer of "getFireBasePlayerData": the player document. Absent arrays read as empty ones.
struct FireBasePlayerData {
  std::vector<Social::SaveData::CharacterSaveData> PlayerCharacters;
  std::vector<PersonnelSaveData> Personnel;
  std::vector<PendingGameLevelReward> PendingRewards;

  // "Characters: " + dancers + ", Personnel: " + staff + ", PendingRewards: " + pending rewards
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("PlayerCharacters", &FireBasePlayerData::PlayerCharacters),
                           Field("Personnel", &FireBasePlayerData::Personnel),
                           Field("PendingRewards", &FireBasePlayerData::PendingRewards));
  }
};

} // namespace Marivel

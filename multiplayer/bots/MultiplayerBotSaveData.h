/*
 * Carries a bot's full state between room members as plain data, with one field table that ties
 * each JSON name to its member.
 */
#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/BotDifficultyLevel.h"
#include "foundation/tables/Sexes.h"
#include "progression/dancers/CharacterSaveData.h"
#include "progression/staff/PersonnelSaveData.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// The JSON record of one bot in the room property "MultiplayerBots".
struct MultiplayerBotSaveData {
  std::string PlayerId;
  std::string PlayerName;
  Sexes Sex = Sexes::None;
  int Level = 0;
  int Experience = 0;
  // Travels with the record so that a rebuilt bot has the same seed as the one first drawn.
  std::int32_t RandomSeed = 0;
  bool IsReadyForMultiplayerMatch = false;
  // Instance ids of entries in Characters, not catalog item ids.
  std::vector<std::string> CurrentCharacters;
  std::vector<Social::SaveData::CharacterSaveData> Characters;
  // Staff of all the bot's dancers together; each dancer's equipment refers to it by instance id.
  std::vector<PersonnelSaveData> Personnel;
  BotDifficultyLevel DifficultyLevel = BotDifficultyLevel::Player;

  // A member left out of this table is not part of the record. Renaming a key changes the format
  // that room members exchange.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using B = MultiplayerBotSaveData;
    return std::make_tuple(Field("PlayerId", &B::PlayerId), Field("PlayerName", &B::PlayerName), Field("Sex", &B::Sex),
                           Field("Level", &B::Level), Field("Experience", &B::Experience),
                           Field("RandomSeed", &B::RandomSeed),
                           Field("IsReadyForMultiplayerMatch", &B::IsReadyForMultiplayerMatch),
                           Field("CurrentCharacters", &B::CurrentCharacters), Field("Characters", &B::Characters),
                           Field("Personnel", &B::Personnel), Field("DifficultyLevel", &B::DifficultyLevel));
  }
};

} // namespace Marivel

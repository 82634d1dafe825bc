#pragma once

#include "progression/leveling/BaseLevelingUpData.h"
#include "progression/leveling/CharacterShardsLevelLimit.h"
#include "progression/leveling/LevelingTable.h"
#include "progression/leveling/LevelingUpData.h"
#include "progression/qualifications/QualificationsManager.h"

#include <vector>

namespace Marivel {

namespace Qualifications = Assets::InternalAssets::Scripts::Character::Qualifications;

// The leveling data the login delivers: empty until each part arrives (in any order), replaced
// whole by a later login, never cleared. Readers hold references; main thread only.
class ExperienceTable {
public:
  ExperienceTable() = delete;

  static const LevelingTable& CharacterLevelingTable();
  static const LevelingTable& PersonnelLevelingTable();
  static const std::vector<LevelingUpData>& PlayerExperienceLevels();
  static const Qualifications::QualificationsManager& QualificationsManager();
  static const std::vector<BaseLevelingUpData>& AbilityLevels();
  static const std::vector<CharacterShardsLevelLimit>& CharacterShardsLevelLimits();

  // Plain setters (no log).
  static void SetCharacterLevelingTable(LevelingTable table);
  static void SetPersonnelLevelingTable(LevelingTable table);
  static void SetCharacterShardsLevelLimits(std::vector<CharacterShardsLevelLimit> limits);

  // The login's setters: store, then log the operation and the stored values.
  static void SetCharactersLevelingTable(LevelingTable table);
  static void SetPersonnelLevelsTable(LevelingTable table);
  static void SetPlayerExperienceLevels(std::vector<LevelingUpData> levels);
  static void SetAbilityLevels(std::vector<BaseLevelingUpData> levels);
  static void SetQualificationsManager(Qualifications::QualificationsManager manager);

  // The first player row with the id; nullptr when none (past the top level).
  static const LevelingUpData* GetPlayerExperienceLevel(int id);
  // The staff row of the rarity and level; nullptr when the rarity or the row is missing.
  static const LevelingUpData* GetPersonnelLevelingUpData(int rarity, int level);
  static const LevelingUpData* GetCharacterExperienceLevel(int id, int rarity);
  // RequiredExperienceLevel of the first limit with the shards level; -1 when none.
  static int GetMinExperienceLevelForShardsLevel(int targetShardsLevel);
};

} // namespace Marivel

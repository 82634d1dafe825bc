#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The game's progress notifications on the typed event bus. They live this low
// because the analytics service (level-ups) is the lowest listener; quests
// listen to most of them.
enum class GameEvents {
  LevelUp = 0,
  CollectExp = 1,
  LevelComplete = 2,
  EnergyLimitChanged = 3,
  MultiplayerLevelComplete = 4,
  SMarkGot = 5,
  BoughtSomething = 6,
  EquippedItem = 7,
  SkillAttributeChanged = 8,
  TechniqueAttributeChanged = 9,
  QuestRewarded = 10,
  LevelUpCharacter = 11,
  LevelUpPersonnel = 12,
  LevelUpAbility = 13,
  ItemBoughtInMarket = 14
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::GameEvents, LevelUp, CollectExp, LevelComplete, EnergyLimitChanged, MultiplayerLevelComplete,
                  SMarkGot, BoughtSomething, EquippedItem, SkillAttributeChanged, TechniqueAttributeChanged,
                  QuestRewarded, LevelUpCharacter, LevelUpPersonnel, LevelUpAbility, ItemBoughtInMarket)

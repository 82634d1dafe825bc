/*
 * Gives each quest counter a fixed number and a printable name. A quest definition carries one of
 * these values, and a report for that value goes to the first active quest carrying it.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The quest counters; game events advance them (QuestsEventsHandler).
enum class QuestsNames {
  // Values are written out, so adding or moving an entry does not shift the others. This one,
  // zero, is also the default of a new QuestModel.
  LevelUpLevel2 = 0,
  CompleteLevel1 = 1,
  // The number is a minimum for one experience gain, as it is for CollectExp75.
  CollectExp25 = 2,
  FirstMultiplayerDance = 3,
  PlayOneDanceValleyLevel = 4,
  ScoreSMarks = 5,
  BuySomething = 6,
  WaterfallPlayed = 7,
  // Advances by one per S mark, exactly like ScoreSMarks and ScoreSMarks5; the quest's goal makes
  // the difference.
  ScoreSMarks3 = 8,
  UpgradeSkillAttribute3 = 9,
  LevelUpLevel3 = 10,
  CompleteLevel4 = 11,
  CollectExp75 = 12,
  UpgradeEnergyLimiter150 = 13,
  MultiplayerFirstPlace = 14,
  BuySomething1000 = 15,
  ScoreSMarks5 = 16,
  UpgradeTechniqueAttribute7 = 17,
  CompleteLevel6 = 18,
  DailyCompleteDVLevel5 = 19,
  DailyCompleteStoryLevel5 = 20,
  DailyCompleteHeroicLevel5 = 21,
  DailyLevelUpCharacter2 = 22,
  DailyEquipItem1 = 23,
  DailyFinishAllDaily = 24,
  DailyBuySomething2 = 25,
  DailyMultiplayerDance = 26,
  DailyLevelUpPersonnel = 27,
  DailyLevelUpAbility = 28,
  DailyCompleteDVLevel = 29,
  DailyCompleteStoryLevel = 30
};

} // namespace Marivel

// Repeats the enumerators in the same order, so a new one has to be entered in both places.
COMMON_ENUM_NAMES(Marivel::QuestsNames, LevelUpLevel2, CompleteLevel1, CollectExp25, FirstMultiplayerDance,
                  PlayOneDanceValleyLevel, ScoreSMarks, BuySomething, WaterfallPlayed, ScoreSMarks3,
                  UpgradeSkillAttribute3, LevelUpLevel3, CompleteLevel4, CollectExp75, UpgradeEnergyLimiter150,
                  MultiplayerFirstPlace, BuySomething1000, ScoreSMarks5, UpgradeTechniqueAttribute7, CompleteLevel6,
                  DailyCompleteDVLevel5, DailyCompleteStoryLevel5, DailyCompleteHeroicLevel5, DailyLevelUpCharacter2,
                  DailyEquipItem1, DailyFinishAllDaily, DailyBuySomething2, DailyMultiplayerDance,
                  DailyLevelUpPersonnel, DailyLevelUpAbility, DailyCompleteDVLevel, DailyCompleteStoryLevel)

/*
 * Checks the static tables of player and personnel levels: empty at first, then filled by setters
 * that log the delivery, then read by level or by rarity and level. The tables are reached through
 * static calls, so the opening checks hold only if nothing has filled them earlier in the same
 * process.
 */
#include "progression/leveling/ExperienceTable.h"

#include "engine/core/Debug.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;

TEST(ExperienceTableTest, EmptyUntilDeliveredThenLooksUp) {
  EXPECT_TRUE(ExperienceTable::PlayerExperienceLevels().empty());
  EXPECT_EQ(ExperienceTable::GetPlayerExperienceLevel(1), nullptr);
  EXPECT_EQ(ExperienceTable::GetPersonnelLevelingUpData(1, 1), nullptr);

  engine::LogCapture log;
  ExperienceTable::SetPlayerExperienceLevels({LevelingUpData({}, 1, 0, {}), LevelingUpData({}, 2, 100, {})});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[ExperienceTable] SetPlayerExperienceLevels"));
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Info,
                                           "Id: 2, RequiredExperience: 100, Prices:  DanceAttributes:"));
  ASSERT_NE(ExperienceTable::GetPlayerExperienceLevel(2), nullptr);
  // Past the top level there is no row, so the next-level experience reads -1.
  EXPECT_EQ(ExperienceTable::GetPlayerExperienceLevel(3), nullptr);

  ExperienceTable::SetPersonnelLevelsTable(
      LevelingTable({LevelingTableItem{2, {LevelingUpData({}, 1, 0, {})}},
                     LevelingTableItem{2, {LevelingUpData({}, 1, 0, {}), LevelingUpData({}, 2, 5, {})}}},
                    {}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[ExperienceTable] SetPersonnelLevels"));
  // Both items have rarity 2, and the first holds level 1 alone, so level 2 is not found although
  // the second item has it.
  ASSERT_NE(ExperienceTable::GetPersonnelLevelingUpData(2, 1), nullptr);
  // Only the first item of a rarity is read.
  EXPECT_EQ(ExperienceTable::GetPersonnelLevelingUpData(2, 2), nullptr);
  EXPECT_EQ(ExperienceTable::GetMinExperienceLevelForShardsLevel(1), -1);
}

} // namespace

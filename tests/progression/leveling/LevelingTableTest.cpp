/*
 * Tests how a level is looked up from experience in a table grouped by rarity, and how that table
 * is read from JSON and written as text. The shared sample holds the awkward cases: a repeated
 * rarity, equal requirements, rarities out of order and a gap in the level ids. A parameterized
 * suite runs the experience lookup over boundary values, while the plain tests cover logging, the
 * other lookups and the text form.
 */
#include "progression/leveling/LevelingTable.h"

#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"
#include "progression/leveling/LevelLookup.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;

LevelingUpData Row(int id, int required) { return LevelingUpData({}, id, required, {}); }

LevelingTable Sample() {
  // Rarity 1 appears twice, and the later item has level 99 at 1 experience. If that item were
  // read, 99 experience would answer level 99 instead of 1.
  return LevelingTable({LevelingTableItem{1, {Row(1, 0), Row(2, 100), Row(3, 200)}},
                        LevelingTableItem{3, {Row(1, 50), Row(2, 60), Row(7, 60)}}, LevelingTableItem{2, {Row(1, 0)}},
                        LevelingTableItem{1, {Row(1, 0), Row(99, 1)}}},
                       {});
}

struct ExperienceCase {
  int rarity;
  int experience;
  int level;
};

class LevelingTableLevelTest : public testing::TestWithParam<ExperienceCase> {};

TEST_P(LevelingTableLevelTest, ClosestRowAtOrBelow) {
  const auto c = GetParam();
  EXPECT_EQ(Sample().GetLevelByExperience(c.experience, c.rarity), c.level)
      << "rarity " << c.rarity << ", experience " << c.experience;
}

// Rarity 1 has rows at 0, 100 and 200, so 150 falls back to the row at 100, level 2, and 1000000
// stops at level 3. Rarity 3 has two rows at 60, levels 2 and 7, so both 60 and 61 answer 2.
INSTANTIATE_TEST_SUITE_P(Edges, LevelingTableLevelTest,
                         testing::Values(ExperienceCase{1, 0, 1}, ExperienceCase{1, 99, 1}, ExperienceCase{1, 100, 2},
                                         ExperienceCase{1, 150, 2}, ExperienceCase{1, 200, 3},
                                         ExperienceCase{1, 1000000, 3},
                                         // Equal requirements: the earlier row wins.
                                         ExperienceCase{3, 60, 2}, ExperienceCase{3, 61, 2},
                                         // Below every row: the lowest row, not an undefined level.
                                         ExperienceCase{3, 10, 1}, ExperienceCase{1, -5, 1},
                                         // No rows for the rarity: level 1.
                                         ExperienceCase{9, 500, 1}));

TEST(LevelingTableTest, BelowEveryRowAndMissingRarityAreLogged) {
  engine::LogCapture log;
  EXPECT_EQ(Sample().GetLevelByExperience(10, 3), 1);
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Warning, "experience 10 is below every row"));
  EXPECT_EQ(Sample().GetMaxPossibleLevel(9), 1);
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "No levels for rarity 9"));
  EXPECT_EQ(LevelLookup::GetClosestLevelAtOrBelow(std::vector<LevelingUpData>{}, 5, "[Test]"), 1);
  EXPECT_TRUE(
      Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "[Test]: no leveling rows; answering level 1"));
}

TEST(LevelingTableTest, LookupsReadTheFirstItemOfARarity) {
  const LevelingTable table = Sample();
  EXPECT_EQ(table.GetMaxPossibleLevel(1), 3);
  // The answer is the highest level id, not the number of rows: rarity 3 has three rows but tops
  // out at 7.
  EXPECT_EQ(table.GetMaxPossibleLevel(3), 7);
  // The highest rarity is found by value, since 3 is the second of four items and the last one is
  // 1.
  EXPECT_EQ(table.GetMaxPossibleRarity(), 3);
  EXPECT_EQ(LevelingTable().GetMaxPossibleRarity(), 0);
  ASSERT_NE(table.GetLevelingUpDataForLevel(2, 1), nullptr);
  EXPECT_EQ(table.GetLevelingUpDataForLevel(2, 1)->RequiredExperience, 100);
  EXPECT_EQ(table.GetLevelingUpDataForLevel(99, 1), nullptr);
  EXPECT_EQ(table.GetLevelingUpDataForLevel(1, 9), nullptr);
}

TEST(LevelingTableTest, ReadsRowsWithPricesAndAttributes) {
  const auto table = Common::Serialization::JsonSerializer::Deserialize<LevelingTable>(R"({
    "LevelsByRarity": [{"Rarity": 1, "Levels": [
      {"Id": 2, "RequiredExperience": 40, "Prices": [{"Name": "SC", "Amount": 50}],
       "DanceAttributes": {"danceType": "HipHop", "bubbleAttributes": {"skill": 2}}}]}],
    "Settings": {"SlotsUnlockLevels": [1, 2, 3, 4]}})");
  const LevelingUpData& row = table.LevelsByRarity.at(0).Levels.at(0);
  EXPECT_EQ(row.Prices.at(0), PlayFabPrice("SC", 50));
  EXPECT_EQ(row.DanceAttributes.BubbleAttributes().Skill(), 2);
  EXPECT_EQ(table.Settings.SlotsUnlockLevels.size(), 4u);
  // Without prices the line still ends in "Prices: "; several prices are joined by a single space.
  EXPECT_EQ(LevelingTable({LevelingTableItem{1, {LevelingUpData({}, 1, 0, {})}}}, {}).ToString(),
            "\nRarity: 1\nId: 1, RequiredExperience: 0, Prices: ");
  EXPECT_EQ(BaseLevelingUpData(3, 9, {PlayFabPrice("SC", 1), PlayFabPrice("HC", 2)}).ToString(),
            "Id: 3, RequiredExperience: 9, Prices: Name: SC, Amount: 1 Name: HC, Amount: 2");
}

} // namespace

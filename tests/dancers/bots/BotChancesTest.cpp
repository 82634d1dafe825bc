/*
 * Checks how a bot's rating chances become roll bounds and which chances a difficulty gets.
 * FromChances stacks the chances from Miss upward into cumulative bounds, and ZoneFor compares a
 * roll between 0 and 1 with them. The ForDifficulty tests set the asset root first, since the
 * answer depends on the table found there, and open a LogCapture before the call to record the
 * fallback's error.
 */
#include "dancers/bots/BotChances.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Dancers::BotChances;
using Chance = Marivel::Data::TableDatabase::Records::AIConfigRecordChance;

TEST(BotChancesTest, ZonesAreCumulativeWithStrictLowerBounds) {
  // Each bound is the sum of the chances below its rating: Miss 0.1 gives BadRange 0.1, Bad raises
  // it to 0.2, Good to 0.4 and Great to 0.7. Perfect's own 0.3 counts only toward Sum.
  const BotChances chances = BotChances::FromChances({{0.3f, EventRating::Perfect},
                                                      {0.3f, EventRating::Great},
                                                      {0.2f, EventRating::Good},
                                                      {0.1f, EventRating::Bad},
                                                      {0.1f, EventRating::Miss}});
  EXPECT_FLOAT_EQ(chances.BadRange, 0.1f);
  EXPECT_FLOAT_EQ(chances.GoodRange, 0.2f);
  EXPECT_FLOAT_EQ(chances.GreatRange, 0.4f);
  EXPECT_FLOAT_EQ(chances.PerfectRange, 0.7f);
  EXPECT_EQ(chances.Sum, 1.0f);
  struct Case {
    int roll;
    EventRating zone;
  };
  // Rolls in hundredths on both sides of each bound: 10 is not above 0.1 and stays a Miss, 11 is
  // the first Bad.
  for (const Case c :
       {Case{0, EventRating::Miss}, Case{10, EventRating::Miss}, Case{11, EventRating::Bad}, Case{20, EventRating::Bad},
        Case{21, EventRating::Good}, Case{40, EventRating::Good}, Case{41, EventRating::Great},
        Case{70, EventRating::Great}, Case{71, EventRating::Perfect}, Case{99, EventRating::Perfect}}) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(chances.ZoneFor(static_cast<float>(c.roll) / 100.0f), c.zone);
  }
}

TEST(BotChancesTest, MissingRatingsHaveNoZoneAndRollsAboveTheSumArePerfect) {
  // Without Bad and Great entries, neighbouring bounds coincide at 0.25 and at 0.75. Good covers
  // rolls above 0.25 up to 0.75, and 0.76 passes the last bound although no Perfect chance was
  // given.
  const BotChances chances = BotChances::FromChances({{0.5f, EventRating::Good}, {0.25f, EventRating::Miss}});
  EXPECT_FLOAT_EQ(chances.Sum, 0.75f);
  EXPECT_EQ(chances.ZoneFor(0.25f), EventRating::Miss);
  EXPECT_EQ(chances.ZoneFor(0.26f), EventRating::Good);
  EXPECT_EQ(chances.ZoneFor(0.75f), EventRating::Good);
  EXPECT_EQ(chances.ZoneFor(0.76f), EventRating::Perfect);
}

TEST(BotChancesTest, DifficultyWithoutARowBorrowsTheNearestAndSaysSo) {
  Marivel::Testing::UseDancerFixtureTables();
  struct Case {
    BotDifficultyLevel level;
    // Shows which row was borrowed: 0 makes each roll above 0 a Perfect, as in Hard3, while Easy1
    // and the last Medium1 row reach 0.7 below Perfect.
    float perfectRange;
    const char* uses;
  };
  // Fixture rows: Easy1, Medium1, Medium5 (all Bad), Hard3 (all Perfect).
  for (const Case c :
       {Case{BotDifficultyLevel::SuperHard, 0.0f, "No AI config for difficulty SuperHard; the bot uses Hard3"},
        Case{BotDifficultyLevel::Player, 0.7f, "No AI config for difficulty Player; the bot uses Easy1"},
        // Medium3 lies two steps from Medium1 and from Medium5: the easier one wins, and of
        // its rows the last, as for an exact match.
        Case{BotDifficultyLevel::Medium3, 0.7f, "No AI config for difficulty Medium3; the bot uses Medium1"}}) {
    SCOPED_TRACE(c.uses);
    engine::LogCapture log;
    const BotChances chances = BotChances::ForDifficulty(c.level);
    EXPECT_FLOAT_EQ(chances.PerfectRange, c.perfectRange);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.uses));
  }
}

TEST(BotChancesTest, NoTableAtAllGivesTheBuiltInAverageBot) {
  engine::AssetRoot::Set(std::string(MARIVEL_SOURCE_DIR) + "/tests/dancers/fixtures/no-such-assets");
  engine::LogCapture log;
  const BotChances chances = BotChances::ForDifficulty(BotDifficultyLevel::Easy2);
  EXPECT_EQ(chances.Sum, 1.0f);
  // One miss in eight: of the hundredths a bot rolls, 0.00 to 0.12 miss.
  EXPECT_FLOAT_EQ(chances.BadRange, 0.125f);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "No AI config for difficulty Easy2; the bot uses the built-in chances"));
}

} // namespace

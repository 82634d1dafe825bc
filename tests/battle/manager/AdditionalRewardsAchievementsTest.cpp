#include "battle/manager/AdditionalRewardsAchievements.h"

#include "battle/helpers/StarRatingHelper.h"
#include "battle/stats/BattleStats.h"
#include "tests/battle/BattleTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

struct Case {
  const char* name;
  float fraction; // of the maximum score: C 0.3, B 0.5, A 0.7, S 0.85
  int maxCombo;
  int totalCount;
  std::vector<int> earned;
};

// Entries: 101 letter A (the level's difficulty), 102 letter "Z" (names no letter, so asks for
// none and is met by every letter), 205 combo 3 on
// another difficulty, 201 combo 3, 202 combo "x3" (no number), 301 full combo, 450 never.
TEST(AdditionalRewardsAchievementsTest, EachRangeHasItsOwnTestOnTheLevelsDifficulty) {
  GameLevel level;
  level.StageMusicInfo.Difficulty = StageDifficulty::Medium;
  level.AdditionalRewards = {{101, StageDifficulty::Medium, "A"},  {102, StageDifficulty::Medium, "Z"},
                             {205, StageDifficulty::Hard, "3"},    {201, StageDifficulty::Medium, "3"},
                             {202, StageDifficulty::Medium, "x3"}, {301, StageDifficulty::Medium, ""},
                             {450, StageDifficulty::Medium, "A"}};
  const std::vector<RatingDispersion> dispersions = {
      {RatingLetters::C, 0.3f}, {RatingLetters::B, 0.5f}, {RatingLetters::A, 0.7f}, {RatingLetters::S, 0.85f}};
  BattleStats::SetMaxScore(1000.0f);

  const std::vector<Case> cases = {
      {"A letter, short combo", 0.75f, 2, 5, {101, 102}},
      {"S letter, combo 3 of 4", 0.9f, 3, 4, {101, 102, 201}},
      {"B letter, full combo", 0.55f, 4, 4, {102, 201, 301}},
      {"no letter at all", 0.0f, 0, 0, {102, 301}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleStatsInfo stats(std::make_shared<Testing::FakePlayer>("Player1"),
                          std::make_shared<const std::vector<RatingDispersion>>(dispersions));
    stats.SetTotalScore(c.fraction * 1000.0f);
    stats.MaxCombo = c.maxCombo;
    stats.PerfectCount = c.totalCount;
    EXPECT_EQ(AdditionalRewardsAchievements(stats, level).GetResult(), c.earned);
  }
}

} // namespace
} // namespace Marivel

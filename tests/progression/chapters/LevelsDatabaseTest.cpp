/*
 * Tests the static level and chapter store together with the rules built on it: which levels are
 * open, which count as completed and which comes next. The fixture loads levels, then chapters
 * that refer to them by id, then an account whose progress the unlock checks read. Changing that
 * account changes the answers without reloading the store. Two further tests read level files and
 * saved results from JSON.
 */
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"

#include "foundation/serialization/JsonSerializer.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Common::Serialization::JsonSerializer;

class LevelsDatabaseTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::vector<std::shared_ptr<GameLevel>> levels;
    for (int id : {0, 1, 2, 3, 10, 11}) {
      auto level = std::make_shared<GameLevel>();
      level->Id = id;
      // Level 1 alone needs an A; this is what later separates finishing a level from passing it.
      level->LetterToPass = id == 1 ? RatingLetters::A : RatingLetters::C;
      levels.push_back(level);
    }
    LevelsDatabase::SetLevels(levels);
    // Level 2 is in a story and a Dance Valley chapter, level 3 is heroic, and chapter id 1 is
    // used in both modes, so a chapter is identified by id and mode together.
    LevelsDatabase::SetChapters(JsonSerializer::Deserialize<ChaptersObject>(R"({
      "StoryChapters":[{"Id":1,"Name":"C1","GameMode":"Story","LevelsIds":[0,1,2,5],"HeroicLevelsIds":[3]}],
      "DanceValleyChapters":[{"Id":1,"GameMode":"DanceValley","LevelsIds":[10,2],"IsUnlockedByDefault":false},
                             {"Id":2,"GameMode":"DanceValley","LevelsIds":[11],"IsUnlockedByDefault":true}]})"));
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
  }
  std::shared_ptr<PlayerAccount> account;
};

TEST_F(LevelsDatabaseTest, LookupsByIdAndMode) {
  EXPECT_EQ(LevelsDatabase::GetLevelById(3)->Id, 3);
  EXPECT_EQ(LevelsDatabase::GetLevelById(99), nullptr);
  EXPECT_EQ(LevelsDatabase::GetChapterById(1, GameMode::Multiplayer), nullptr);
  EXPECT_EQ(LevelsDatabase::GetChapterById(2, GameMode::DanceValley)->Id, 2);
  // In a story and a DV chapter: story wins.
  EXPECT_EQ(LevelsDatabase::GetChapterByLevelId(2)->GameMode, GameMode::Story);
  // The chapter lists 0, 1, 2 and 5. Id 5 has no stored level and is skipped, and heroic level 3
  // is not counted, which leaves 3.
  EXPECT_EQ(LevelsDatabase::GetAllLevelsForChapter(LevelsDatabase::StoryChapters()[0]).size(), 3u);
  EXPECT_EQ(LevelsUtils::GetGameModeByLevel(10), GameMode::DanceValley);
  EXPECT_EQ(LevelsUtils::GetGameModeByLevel(42), GameMode::None);
  EXPECT_TRUE(LevelsUtils::IsHeroic(3));
}

TEST_F(LevelsDatabaseTest, UnlockPassAndNextLevel) {
  const auto level = [](int id) { return LevelsDatabase::GetLevelById(id); };
  // The first story level is open without any progress; level 1 waits for level 0 to be passed.
  EXPECT_TRUE(LevelsUtils::IsStoryLevelUnlocked(*level(0)));
  EXPECT_FALSE(LevelsUtils::IsStoryLevelUnlocked(*level(1)));
  // Level 0 needs a C and gets one, which opens level 1. Level 1 needs an A and gets a B, so level
  // 2 stays closed.
  account->SetCompletedLevels({{0, RatingLetters::C, 1, {}}, {1, RatingLetters::B, 1, {}}});
  EXPECT_TRUE(LevelsUtils::IsStoryLevelUnlocked(*level(1)));
  // B on a level that needs A: completed, not passed.
  EXPECT_FALSE(LevelsUtils::IsCompleted(1));
  EXPECT_TRUE(LevelsUtils::GetCompletedLevelWithHighestRating(1).has_value());
  EXPECT_FALSE(LevelsUtils::IsStoryLevelUnlocked(*level(2)));
  // Heroic position 0 is open.
  EXPECT_TRUE(LevelsUtils::IsStoryLevelUnlocked(*level(3)));
  EXPECT_EQ(LevelsUtils::GetNextLevelInChapter(*level(0))->Id, 1);
  EXPECT_EQ(LevelsUtils::GetNextLevelInChapter(*level(2)), nullptr); // id 5 is not stored
  // Level 3 is the last in the heroic list, and the search does not go on into the chapter's
  // normal levels.
  EXPECT_EQ(LevelsUtils::GetNextLevelInChapter(*level(3)), nullptr);
  // Level 11 belongs to a chapter that is unlocked by default. Level 10 does not, and opens once
  // the account lists chapter 1.
  EXPECT_TRUE(LevelsUtils::IsDanceValleyLevelUnlocked(*level(11)));
  EXPECT_FALSE(LevelsUtils::IsDanceValleyLevelUnlocked(*level(10)));
  account->SetUnlockedDanceValleyChapters({1});
  EXPECT_TRUE(LevelsUtils::IsDanceValleyLevelUnlocked(*level(10)));
}

TEST(GameLevelTest, LevelFileReadsRewardsAndDefaultsThePassLetter) {
  const auto level = JsonSerializer::Deserialize<GameLevel>(R"({"Id":4,"Energy":5,"QTEType":"Reflect",
    "RewardsData":[{"Rating":"C","Rewards":[{"Id":"exp","Amount":20,"Source":"Story","GetOnFirstTime":true,"Chance":1}]}],
    "AdditionalRewards":[{"AchievementId":101,"Difficulty":"Hard","Value":"S"}]})");
  // The file names no pass letter, so C is the default.
  EXPECT_EQ(level.LetterToPass, RatingLetters::C);
  ASSERT_EQ(level.RewardsData.size(), 1u);
  EXPECT_EQ(level.RewardsData[0].Rewards[0].ToResource().Type(), ResourceType::Exp);
  EXPECT_TRUE(level.RewardsData[0].Rewards[0].ToResourceWithProbability().FirstTimeGuaranteed());
  EXPECT_EQ(level.AdditionalRewards[0].Difficulty, StageDifficulty::Hard);
  // The one reward list is for C. The additional reward whose value is "S" is not counted as a
  // reward for that letter.
  EXPECT_EQ(level.GetUniqueRewardsByLetter(RatingLetters::S).size(), 0u);
  // The resource type is derived from the id: "HC" and "exp" name resources of their own, while
  // "1001" is taken as a catalog item.
  EXPECT_EQ(GameLevelReward("1001", 1, ResourceSource::Story).ToResource().Type(), ResourceType::Item);
  EXPECT_EQ(GameLevelReward("HC", 1, ResourceSource::Story).ToResource().Type(), ResourceType::HC);
}

TEST(GameLevelTest, CompletedLevelUsesShortKeys) {
  // Saved results use shortened JSON keys: "R" fills the rating and "CA" the completed
  // achievements. Renaming them would leave existing saves unreadable.
  const auto saved =
      JsonSerializer::Deserialize<std::vector<GameLevelSaveData>>(R"([{"Id":3,"R":"S","A":2,"CA":[101]}])");
  EXPECT_EQ(saved[0].Rating, RatingLetters::S);
  EXPECT_EQ(saved[0].CompletedAchievements, (std::vector<int>{101}));
}

} // namespace
} // namespace Marivel

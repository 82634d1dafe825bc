/*
 * Checks that the title data of a folder fits together, running the same tests once for each
 * folder named at the end. Levels() loads the numbered level files into a map by id; the chapter
 * test resolves chapter entries through that map, and the QTE test follows each level to its event
 * file and recomputes the timing against the music. The last test reads quests, timed rewards and
 * recharge rates on their own. The tests share no loaded data: each reads its files anew, so they
 * can run in any order.
 */
#include "foundation/serialization/JsonSerializer.h"
#include "progression/chapters/ChaptersObject.h"
#include "progression/currencies/CurrencyRechargeRate.h"
#include "progression/levels/GameLevel.h"
#include "progression/quests/QuestModel.h"
#include "progression/timed_rewards/TimedReward.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace Marivel {
namespace {

namespace fs = std::filesystem;
using Common::Serialization::Json;
using Common::Serialization::JsonSerializer;

fs::path Content() { return fs::path(MARIVEL_SOURCE_DIR) / "content"; }

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The test parameter is the name of a title folder under the content directory, and the paths used
// by the tests are built from it through Folder().
class ProgressionContentTest : public ::testing::TestWithParam<std::string> {
protected:
  fs::path Folder() const { return Content() / GetParam(); }

  // Files must be numbered from 0 without a gap, because reading stops at the first absent number:
  // with Level_0, Level_1 and Level_3 present, only two levels are read. The map key is the Id
  // inside the file, which need not equal the file number.
  std::map<int, GameLevel> Levels() const {
    std::map<int, GameLevel> levels;
    for (int index = 0; fs::exists(Folder() / "Levels" / ("Level_" + std::to_string(index) + ".json")); ++index) {
      const auto level = JsonSerializer::Deserialize<GameLevel>(
          ReadFile(Folder() / "Levels" / ("Level_" + std::to_string(index) + ".json")));
      // The insertion reports false when the id is already there. The first level then keeps its
      // place, and the failure names the repeated id.
      EXPECT_TRUE(levels.emplace(level.Id, level).second) << "duplicate level id " << level.Id;
    }
    return levels;
  }
};

TEST_P(ProgressionContentTest, ChaptersTellAStoryOverStoredLevels) {
  const auto chapters = JsonSerializer::Deserialize<ChaptersObject>(ReadFile(Folder() / "Chapters.json"));
  const auto levels = Levels();
  ASSERT_GE(chapters.StoryChapters.size(), 3u);
  ASSERT_FALSE(chapters.DanceValleyChapters.empty());
  EXPECT_EQ(chapters.StoryChapters[0].LevelsIds.front(), 0); // the first level played
  std::set<QTEType> families;
  std::set<DanceType> dances;
  for (const auto& chapter : chapters.StoryChapters) {
    EXPECT_GE(chapter.LevelsIds.size(), 3u);
    // Heroic levels are optional, but a chapter may not have more of them than it has normal
    // levels.
    EXPECT_LE(chapter.HeroicLevelsIds.size(), chapter.LevelsIds.size());
    for (const auto* list : {&chapter.LevelsIds, &chapter.HeroicLevelsIds}) {
      for (const int id : *list) {
        // The id is asserted before the at() calls below, which would throw without saying which
        // chapter is wrong.
        ASSERT_TRUE(levels.count(id)) << "chapter " << chapter.Id << " names missing level " << id;
        families.insert(levels.at(id).QTEType);
        dances.insert(levels.at(id).DanceType);
      }
    }
  }
  // Both sets are filled from story chapters only, heroic levels included, so a family or dance
  // that is found just in a Dance Valley chapter does not count here.
  EXPECT_EQ(families.size(), 3u);
  EXPECT_EQ(dances.size(), 3u);
  for (const auto& chapter : chapters.DanceValleyChapters) {
    ASSERT_FALSE(chapter.LevelsIds.empty());
    ASSERT_FALSE(chapter.Prices.empty());
    // The first level is the yardstick for the chapter: it has to be the easy one, and the others
    // must use its music clip. An id that has no level makes at() throw, which fails the test.
    const auto& first = levels.at(chapter.LevelsIds.front());
    EXPECT_EQ(first.StageMusicInfo.Difficulty, StageDifficulty::Easy);
    std::set<std::pair<QTEType, StageDifficulty>> offered;
    for (const int id : chapter.LevelsIds) {
      EXPECT_EQ(levels.at(id).StageMusicInfo.Clip, first.StageMusicInfo.Clip);
      // Each pair of family and difficulty may be offered once per chapter. Two easy Reflect
      // levels fail, while an easy and a harder Reflect level pass.
      EXPECT_TRUE(offered.emplace(levels.at(id).QTEType, levels.at(id).StageMusicInfo.Difficulty).second);
    }
  }
  for (const auto& [id, level] : levels) {
    ASSERT_FALSE(level.Dispersions.empty());
    EXPECT_TRUE(std::any_of(level.Dispersions.begin(), level.Dispersions.end(),
                            [](const RatingDispersion& d) { return d.Letter() == RatingLetters::S; }));
    // A level fails only when both sources are empty: either unique rewards for the letter C or
    // general rewards are enough.
    EXPECT_FALSE(level.GetUniqueRewardsByLetter(RatingLetters::C).empty() && level.RewardsData.empty());
    EXPECT_NE(level.QTEType, QTEType::Beat);
  }
}

// Every level's QTE file reads, has every event type its family plays, lands its hits on the
// track's beat and keeps the marker pools within their ten views per type.
TEST_P(ProgressionContentTest, QteFilesAreDanceableToTheirTrack) {
  for (const auto& [id, level] : Levels()) {
    const fs::path path = Folder() / "QTE" / (level.QTEPath + ".json");
    ASSERT_TRUE(fs::exists(path)) << path;
    const Json file = Json::parse(ReadFile(path));
    const auto& events = file.at("Events");
    const float pmd = level.SessionParameters.preMatchDelay;
    // Length of one beat in seconds: 120 beats per minute give 0.5.
    const double beat = 60.0 / level.StageMusicInfo.Bpm;
    std::set<std::string> types;
    int tapsInSegment = 0;
    // Starts above any likely count, so that the first finished segment replaces it.
    int fewestTaps = 1000;
    for (const auto& e : events) {
      const std::string type = e.at("EventType");
      types.insert(type);
      const double spawn = e.at("SpawnDelay");
      const double life = e.at("LifeTime");
      // A Break ends a segment, so the taps counted since the previous Break are compared with the
      // lowest count and the counter starts again. This relies on the events standing in the file
      // in playing order.
      if (type == "Break") {
        fewestTaps = std::min(fewestTaps, tapsInSegment);
        tapsInSegment = 0;
        continue;
      }
      // A Showtime has to last more than 3.5 seconds but is left out of the beat, start and end
      // checks below.
      if (type == "Showtime") {
        EXPECT_GT(life, 3.5);
        continue;
      }
      tapsInSegment += type == "Tap" ? 1 : 0;
      double hit = spawn + pmd;
      // The moment of the hit depends on the family. Reflect hits fall 0.35 seconds before spawn
      // plus delay, so the marker must live longer than that. Waterfall hits are moved earlier by
      // 0.045 of the life time plus 0.7: a life of 1.3 gives 0.045 * 2.0 = 0.09 seconds. The
      // remaining family uses the plain sum.
      if (level.QTEType == QTEType::Reflect) {
        hit -= 0.35;
        EXPECT_GT(life, 0.35);
        EXPECT_LT(std::abs(e.at("Angle").get<double>()), 90.0);
      } else if (level.QTEType == QTEType::Waterfall) {
        hit -= 0.045 * (life + 0.7);
      }
      const double beats = hit / beat;
      // Doubling, rounding and halving finds the nearest half beat. At 120 beats per minute a hit
      // at 3.25 s is beat 6.5 and passes; one at 3.26 s is beat 6.52, which is 0.02 away and
      // fails.
      EXPECT_NEAR(beats, std::round(beats * 2) / 2, 0.01) << path << " event " << e.at("EventId");
      // The marker is taken to appear its life time plus 0.7 seconds before spawn plus delay. With
      // spawn 1, delay 1 and life 1.3 that is exactly 0, the earliest start allowed.
      EXPECT_GE(spawn + pmd - life - 0.7, 0.0) << "marker before the music in " << path;
      EXPECT_LT(hit, 38.0) << "event past the end of the 45 s track in " << path;
      if (type == "Hold") {
        EXPECT_GT(e.at("GoalTime").get<double>(), 0.0);
      }
    }
    // The last segment has no Break after it, so it is counted here. A file that ends with a Break
    // therefore has a final segment of zero taps and fails the next check.
    fewestTaps = std::min(fewestTaps, tapsInSegment);
    EXPECT_GE(fewestTaps, 10) << "abilities need ten taps per segment in " << path;
    std::set<std::string> expected{"Tap", "Hold", "Break", "Showtime"};
    // Waterfall is not required to have Double events, nor Reflect to have Swipe events; the
    // remaining family needs both.
    if (level.QTEType != QTEType::Waterfall) expected.insert("Double");
    if (level.QTEType != QTEType::Reflect) expected.insert("Swipe");
    for (const auto& type : expected) {
      EXPECT_TRUE(types.count(type)) << path << " has no " << type;
    }
    // At most ten markers of a type alive at once.
    for (const auto& type : types) {
      for (const auto& e : events) {
        if (e.at("EventType") != type) continue;
        const double from = e.at("SpawnDelay");
        // An event is taken to hold its view for its life time plus 2.5 seconds. With a life of
        // 1.5, events of the same type that spawn in the 4 seconds from its own spawn are counted,
        // itself included, so nine others is the limit.
        const double window = e.at("LifeTime").get<double>() + 2.5;
        int count = 0;
        for (const auto& other : events) {
          const double at = other.at("SpawnDelay");
          count += other.at("EventType") == type && at >= from && at < from + window ? 1 : 0;
        }
        EXPECT_LE(count, 10) << path << " crowds " << type;
      }
    }
  }
}

TEST_P(ProgressionContentTest, QuestsTimedRewardsAndRechargeRatesRead) {
  const auto quests = JsonSerializer::Deserialize<std::vector<QuestModel>>(ReadFile(Folder() / "Quests.json"));
  std::set<QuestsNames> names;
  int allDailies = 0;
  bool regular = false;
  bool daily = false;
  for (const auto& quest : quests) {
    // A quest name may appear once in the list, since quests with the same name would share one
    // progress counter.
    EXPECT_TRUE(names.insert(quest.QuestName).second) << "two quests on one counter";
    allDailies += quest.QuestName == QuestsNames::DailyFinishAllDaily ? 1 : 0;
    regular |= quest.QuestType == Data::TableDatabase::Records::QuestType::Regular;
    daily |= quest.QuestType == Data::TableDatabase::Records::QuestType::Daily;
    for (const auto never :
         {QuestsNames::PlayOneDanceValleyLevel, QuestsNames::UpgradeSkillAttribute3, QuestsNames::CollectExp75,
          QuestsNames::UpgradeEnergyLimiter150, QuestsNames::UpgradeTechniqueAttribute7}) {
      EXPECT_NE(quest.QuestName, never);
    }
  }
  // Exactly one quest must reward finishing the daily ones: neither none nor two will do.
  EXPECT_EQ(allDailies, 1);
  EXPECT_TRUE(regular && daily);
  const auto timed =
      JsonSerializer::Deserialize<Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsManagerData>(
          ReadFile(Folder() / "TimedRewards.json"));
  EXPECT_FALSE(timed.RewardsData.empty());
  const auto rates =
      JsonSerializer::Deserialize<std::vector<CurrencyRechargeRate>>(ReadFile(Folder() / "CurrencyRechargeRates.json"));
  EXPECT_TRUE(
      std::any_of(rates.begin(), rates.end(), [](const auto& r) { return r.Type == ResourceType::BE && r.Rate > 0; }));
}

// Each folder listed here gets the whole set of tests, so a further title folder is covered by
// adding its name.
INSTANTIATE_TEST_SUITE_P(Folders, ProgressionContentTest, ::testing::Values("QV_Title_Data", "QV_Title_Data_dev"));

} // namespace
} // namespace Marivel

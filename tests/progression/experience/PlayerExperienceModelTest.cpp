/*
 * Checks how player experience becomes a level and which events a change sends out. The fixture
 * fills the static ExperienceTable, supplies the unlock levels of the game modes and listens to
 * the global dispatchers, collecting level-ups and unlocked content in two lists. The tests then
 * drive a model through SetLevel or AddExperience and compare those lists with the model's own
 * level event.
 */
#include "progression/experience/PlayerExperienceModel.h"

#include "foundation/analytics/AnalyticsEventType.h"
#include "foundation/analytics/AnalyticsSenderEvents.h"
#include "foundation/serialization/JsonConverter.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "progression/leveling/ExperienceTable.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Common::EventsSystem::EventHolder;
using Json = Common::Serialization::Json;

class PlayerExperienceModelTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Each row pairs a level with the experience it needs: 0, 100, 250 and 250. The last two are
    // equal on purpose, to show which row wins a tie.
    ExperienceTable::SetPlayerExperienceLevels({LevelingUpData({}, 1, 0, {}), LevelingUpData({}, 2, 100, {}),
                                                LevelingUpData({}, 3, 250, {}), LevelingUpData({}, 4, 250, {})});
    // Dance Valley unlocks at 5 and the other modes at 8, so a test can cross one threshold
    // without the other.
    PlayerExperienceModel::SetModeUnlockLevelReader(
        [](GameMode mode) { return mode == GameMode::DanceValley ? 5 : 8; });
    EventHolder<GameEvents>::Dispatcher().AddListener<int>(GameEvents::LevelUp,
                                                           [this](int level) { levelUps.push_back(level); });
    EventHolder<Analytics::AnalyticsSenderEvents>::Dispatcher()
        .AddListener<Analytics::AnalyticsEventType, std::string, bool, Json>(
            Analytics::AnalyticsSenderEvents::SendEvent,
            [this](Analytics::AnalyticsEventType, const std::string&, bool, const Json& data) {
              // Only the content name is kept from each analytics event, in the order sent.
              unlocked.push_back(data.at("content_name").get<std::string>());
            });
  }

  std::vector<int> levelUps;
  std::vector<std::string> unlocked;
};

TEST_F(PlayerExperienceModelTest, SetLevelRaisesAlwaysButBroadcastsOnlyChanges) {
  PlayerExperienceModel model(4, 0);
  std::vector<int> raised;
  model.OnLevelChangedEvent.Add([&](int level) { raised.push_back(level); });
  // Setting the current level again still notifies the model's own listeners, but nothing goes to
  // the global dispatcher.
  model.SetLevel(4);
  EXPECT_EQ(raised, (std::vector<int>{4}));
  EXPECT_TRUE(levelUps.empty());
  // Going from 4 to 6 passes 5 but not 8, so Dance Valley alone is reported.
  model.SetLevel(6);
  EXPECT_EQ(levelUps, (std::vector<int>{6}));
  EXPECT_EQ(unlocked, (std::vector<std::string>{"DanceValley"}));
  // Going down reports no unlock. Nor are past unlocks remembered: climbing from 3 to 9 afterwards
  // reports Dance Valley a second time.
  model.SetLevel(3);
  EXPECT_EQ(unlocked.size(), 1u);
  model.SetLevel(9); // crosses DV (5) again and multiplayer (8)
  EXPECT_EQ(unlocked, (std::vector<std::string>{"DanceValley", "DanceValley", "Multiplayer"}));
}

TEST_F(PlayerExperienceModelTest, UnlockLevelReachedExactlyCounts) {
  PlayerExperienceModel model(4, 0);
  // From 4 to 5 lands on the threshold itself, so the new level is included in the range that is
  // checked.
  model.SetLevel(5);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"DanceValley"}));
}

TEST_F(PlayerExperienceModelTest, LevelByExperienceAtRowEdges) {
  const PlayerExperienceModel model(1, 0);
  struct Case {
    int experience;
    int level;
  };
  // Equal requirements: the earlier row wins.
  for (const Case c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{249, 2}, Case{250, 3}, Case{100000, 3}}) {
    EXPECT_EQ(model.GetLevelByExperience(c.experience), c.level) << c.experience;
  }
  // A level beyond the table shows the last row's name, while asking for its required experience
  // gives -1.
  EXPECT_EQ(model.GetDisplayName(99), "4");
  EXPECT_EQ(model.GetRequiredExperienceForLevel(7), -1);
  PlayerExperienceModel top(4, 300);
  // At the last row there is no next level, so -1 stands for none; the current requirement is
  // still row 4's 250.
  EXPECT_EQ(top.GetNextLevelExperience(), -1);
  EXPECT_EQ(top.GetCurrentLevelExperience(), 250);
}

TEST_F(PlayerExperienceModelTest, AddExperienceWithinALevelBroadcastsOnlyCollectExp) {
  std::vector<int> collected;
  EventHolder<GameEvents>::Dispatcher().AddListener<int>(GameEvents::CollectExp,
                                                         [&](int amount) { collected.push_back(amount); });
  PlayerExperienceModel model(1, 0);
  int levelEvents = 0;
  model.OnLevelChangedEvent.Add([&](int) { ++levelEvents; });
  // Adding zero must be silent: the list checked below holds just the 50.
  model.AddExperience(0, nullptr);
  model.AddExperience(50, nullptr);
  EXPECT_EQ(collected, (std::vector<int>{50}));
  EXPECT_EQ(levelEvents, 0);
  // 50 + 60 = 110 passes the 100 of level 2, so both the model's event and the broadcast fire
  // once.
  model.AddExperience(60, nullptr);
  EXPECT_EQ(model.Level, 2);
  EXPECT_EQ(levelEvents, 1);
  EXPECT_EQ(levelUps, (std::vector<int>{2}));
}

} // namespace
} // namespace Marivel

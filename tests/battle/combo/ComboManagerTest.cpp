#include "battle/combo/ComboManager.h"

#include "battle/combo/EventComboViewData.h"
#include "battle/rating/BattleEventRules.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/ui/Displayer.h"
#include "tests/battle/BattleTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Marivel {
namespace {

using Testing::FakePlayer;
using Testing::ScriptedController;

// Combo table of the fixtures: level 0 ×1 (effect 0), level 3 ×1.5 (effect 1), level 6 ×2 (effect 2).
class ComboManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Testing::UseFixtureTables();
    Testing::RegisterLocalPlayer("Player1");
    auto displayer = std::make_shared<Common::GUI::Displayer>();
    displayer->DisplayTargetViewer().Add(
        [this](const std::any& target, const Common::GUI::IViewerTarget*, std::type_index) {
          shown.push_back(std::any_cast<EventComboViewData>(target));
        });
    displayer->Hided().Add([this](std::type_index type) {
      if (type == std::type_index(typeid(EventComboViewData))) {
        ++hidden;
      }
    });
    Common::Container::ContainerManager::AddOrReplace<Common::GUI::IDisplayer>(displayer);
  }
  std::vector<EventComboViewData> shown;
  int hidden = 0;
};

TEST_F(ComboManagerTest, RememberedRowIsPerLevel) {
  ComboManager combo;
  struct Step {
    int level;
    int rowLevel; // -1: no row
    float multiplier;
  };
  // Each lookup follows one for another level, so a row remembered for the wrong level shows.
  for (const Step& s : {Step{3, 3, 1.5f}, Step{3, 3, 1.5f}, Step{5, 3, 1.5f}, Step{6, 6, 2.0f}, Step{0, 0, 1.0f},
                        Step{-1, -1, 1.0f}, Step{2, 0, 1.0f}}) {
    const auto row = combo.GetComboRecord(s.level);
    EXPECT_EQ(row != nullptr ? row->ComboLevel() : -1, s.rowLevel) << "level " << s.level;
    EXPECT_EQ(combo.GetComboMultiplier(s.level), s.multiplier) << "level " << s.level;
  }
  // A dancer's rise forgets the row of its old level.
  CharacterModel dancer("Player1");
  dancer.ComboLevel = 2;
  EXPECT_EQ(combo.GetComboMultiplier(dancer), 1.0f);
  combo.AddCombo(dancer);
  EXPECT_EQ(combo.GetComboMultiplier(dancer), 1.5f);
  combo.ResetCombo(dancer);
  EXPECT_EQ(combo.GetComboMultiplier(dancer), 1.0f);
}

// The local player and a bot dance alternately: each scores with its own level's multiplier, and
// only the local player's combo reaches the counter.
TEST_F(ComboManagerTest, EachDancerHasItsOwnCombo) {
  auto level = std::make_shared<GameLevel>();
  level->QTEType = QTEType::Bubble;
  auto player = std::make_shared<FakePlayer>("Player1");
  auto botPlayer = std::make_shared<FakePlayer>("Bot1");
  player->levels = botPlayer->levels = {{EventTypes::Tap, 10}};
  auto local = std::make_shared<ScriptedController>("Player1");
  auto bot = std::make_shared<ScriptedController>("Bot1");
  ComboManager combo;
  BattleStats stats(level->StageMusicInfo, {player, botPlayer});
  IBattleEventHooks hooks;
  BattleEventRules rules(level, {{player, local}, {botPlayer, bot}}, combo, stats, hooks);
  auto dance = [&](float localRatio, float botRatio) {
    rules.OnEventCreated(std::make_shared<EventModel>(1, EventTypes::Tap, 1.0f, 1.0f, 0.0f, 100.0f, engine::Vector2{},
                                                      engine::Vector2{}, 0, 0, 0, 0, 1, 0.0f, false));
    const auto controllers = rules.EventControllers();
    controllers[controllers.size() - 2]->FinishEvent(localRatio);
    controllers.back()->FinishEvent(botRatio);
  };
  // The bot misses its second: the local player's fourth Perfect scores ×1.5, the bot's ×1.
  dance(1.0f, 1.0f);
  dance(1.0f, -1.0f);
  dance(1.0f, 1.0f);
  dance(1.0f, 1.0f);
  EXPECT_EQ(stats.GetStat("Player1")->TotalScore(), 100.0f + 100.0f + 100.0f + 150.0f);
  EXPECT_EQ(stats.GetStat("Bot1")->TotalScore(), 100.0f + 0.0f + 100.0f + 100.0f);
  EXPECT_EQ(local->model.ComboLevel, 4);
  EXPECT_EQ(bot->model.ComboLevel, 2);

  ASSERT_EQ(shown.size(), 4u) << "the bot's hits are not shown";
  std::vector<int> levels;
  for (const EventComboViewData& data : shown) {
    levels.push_back(data.ComboLevel);
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4}));
  // Shown with the multiplier that scored the hit (taken before the level rose) and the new level's effect.
  EXPECT_EQ(shown[2].Multiplier, 1.0f);
  EXPECT_EQ(shown[2].ParticlesIndex, 1);
  EXPECT_EQ(shown[3].Multiplier, 1.5f);
  EXPECT_EQ(hidden, 0) << "the bot's miss must not hide the local player's counter";

  dance(-1.0f, 1.0f);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(local->model.ComboLevel, 0);
  EXPECT_EQ(shown.size(), 4u);
}

} // namespace
} // namespace Marivel

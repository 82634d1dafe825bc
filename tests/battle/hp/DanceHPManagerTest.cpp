// Damage, healing and resets of the dance HP, the out-of-HP notice and the HP bar.
#include "battle/hp/DanceHPManager.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"
#include "tests/battle/abilities/AbilityTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
namespace {

using Testing::FakeBattleUI;
using Testing::FakePlayer;

// Two levels, so that the lookup has a choice. Miss appears twice at level 1, with 30 and 99; the
// first entry wins, so 100 HP becomes 70. Good has no entry there, and Perfect heals 5.
HPSettings Settings() {
  HPSettings settings;
  settings.Levels = {
      {1, 100, {{EventRating::Miss, 30}, {EventRating::Bad, 10}, {EventRating::Perfect, -5}, {EventRating::Miss, 99}}},
      {10, 200, {{EventRating::Miss, 50}}}};
  return settings;
}

class DanceHPManagerTest : public testing::Test {
protected:
  void SetUp() override {
    manager.SetEnabled(true);
    manager.ResetHP(stat);
    manager.OnHPDepletedEvent.Add([this](std::string id) { depleted.push_back(id); });
  }

  std::shared_ptr<FakeBattleUI> hud = std::make_shared<FakeBattleUI>();
  // Level 5 falls between the entries for 1 and 10 and gets the level-1 rules with a maximum of
  // 100. The manager has to be declared after the HUD, because its initializer uses it.
  DanceHPManager manager{Settings(), 5, hud};
  BattleStatsInfo stat{std::make_shared<FakePlayer>("local")};
  std::vector<std::string> depleted;
};

TEST_F(DanceHPManagerTest, RatingsTakeTheirDamageWithinZeroAndTheMaximum) {
  struct Case {
    const char* name;
    int hpBefore;
    EventRating rating;
    int hpAfter;
  };
  const std::vector<Case> cases = {
      {"first entry of the rating counts", 100, EventRating::Miss, 70},
      {"damage above the remaining HP leaves 0", 20, EventRating::Miss, 0},
      {"negative damage heals", 50, EventRating::Perfect, 55},
      {"healing stops at the maximum", 98, EventRating::Perfect, 100},
      {"a rating without an entry costs nothing", 40, EventRating::Good, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stat.CurrentDanceHP = c.hpBefore;
    manager.UpdateHP(stat, c.rating);
    EXPECT_EQ(stat.CurrentDanceHP, c.hpAfter);
  }
  // Five cases but one announcement: only the one starting at 20 HP ends at 0 (20 - 30, held at
  // 0).
  EXPECT_EQ(depleted, std::vector<std::string>{"local"});
}

TEST_F(DanceHPManagerTest, ZeroHPIsAnnouncedOnEveryRatingWhileItLasts) {
  stat.CurrentDanceHP = 10;
  manager.UpdateHP(stat, EventRating::Bad);
  // Good costs nothing at this level, but HP is still 0 after the first rating (10 - 10), so the
  // notice is raised again. Listeners have to cope with repeats.
  manager.UpdateHP(stat, EventRating::Good);
  EXPECT_EQ(depleted, (std::vector<std::string>{"local", "local"}));
}

TEST_F(DanceHPManagerTest, HealAndResetKeepTheLevelsMaximum) {
  stat.CurrentDanceHP = 10;
  manager.Heal(stat, 50);
  EXPECT_EQ(stat.CurrentDanceHP, 60);
  // 60 + 500 is cut to the maximum of 100.
  manager.Heal(stat, 500);
  EXPECT_EQ(stat.CurrentDanceHP, 100);
  stat.CurrentDanceHP = 3;
  manager.ResetHP(stat);
  EXPECT_EQ(stat.CurrentDanceHP, 100);
  EXPECT_EQ(stat.MaxDanceHP, 100);
  manager.UpdateView(stat);
  // One entry: healing and resetting did not draw the bar, only the explicit UpdateView did.
  EXPECT_EQ(hud->hpViews, std::vector<int>{100});
}

TEST_F(DanceHPManagerTest, DisabledManagerLeavesHPAndBarAlone) {
  // SetUp enabled the rules and filled the HP. From here on the calls must have no effect, so 10
  // stays 10 even after a Miss, a heal and a reset.
  manager.SetEnabled(false);
  stat.CurrentDanceHP = 10;
  manager.UpdateHP(stat, EventRating::Miss);
  manager.Heal(stat, 50);
  manager.ResetHP(stat);
  manager.UpdateView(stat);
  EXPECT_EQ(stat.CurrentDanceHP, 10);
  EXPECT_TRUE(depleted.empty());
  EXPECT_TRUE(hud->hpViews.empty());
}

TEST(DanceHPManagerLevels, SettingsAreChosenOnceForThePlayersLevel) {
  EXPECT_EQ(DanceHPManager(Settings(), 9, nullptr).CurrentLevelSettings()->MaxDanceHP, 100);
  // An entry applies from its own level on: 9 still gets the level-1 rules, 10 already the next
  // ones.
  EXPECT_EQ(DanceHPManager(Settings(), 10, nullptr).CurrentLevelSettings()->MaxDanceHP, 200);
}

TEST(DanceHPManagerLevels, TakesTheLocalPlayersLevelAndTheRegisteredHud) {
  auto account = std::make_shared<PlayerAccount>("Dancer");
  account->InitializeExperienceModel(12, 0);
  Common::Container::ContainerManager::AddOrReplace(
      std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr));
  auto hud = std::make_shared<FakeBattleUI>();
  // The template argument registers the fake under the interface instead of its own type.
  Common::Container::ContainerManager::AddOrReplace<IBattleUIManager>(hud);

  // Neither level nor HUD is passed, so both come from the container; account level 12 picks the
  // level-10 entry with its maximum of 200.
  DanceHPManager manager(Settings());
  manager.SetEnabled(true);
  EXPECT_EQ(manager.CurrentLevelSettings()->MaxDanceHP, 200);
  BattleStatsInfo stat(std::make_shared<FakePlayer>("Dancer"));
  manager.UpdateView(stat);
  EXPECT_EQ(hud->hpViews.size(), 1u);
}

TEST(DanceHPManagerLevels, WithoutRulesForTheLevelTheHPRulesAreOffInsteadOfEndingTheDance) {
  // Opened before the manager is built, so that an error logged by the constructor is caught too.
  engine::LogCapture log;
  HPSettings settings;
  settings.Levels = {{5, 100, {{EventRating::Miss, 30}}}};
  DanceHPManager manager(settings, 2, nullptr);
  // Enabling cannot switch the rules on here: the only entry starts at level 5 and the player is
  // at 2.
  manager.SetEnabled(true);
  EXPECT_EQ(manager.CurrentLevelSettings(), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "DanceHPManager: HPSettings has no entry for level 2; dance HP is off"));

  int depleted = 0;
  manager.OnHPDepletedEvent.Add([&depleted](std::string) { ++depleted; });
  BattleStatsInfo stat(std::make_shared<FakePlayer>("local"));
  manager.ResetHP(stat);
  // With no maximum and no damage table, a Miss must not be taken for running out of HP.
  manager.UpdateHP(stat, EventRating::Miss);
  EXPECT_EQ(depleted, 0);
}

} // namespace
} // namespace Marivel

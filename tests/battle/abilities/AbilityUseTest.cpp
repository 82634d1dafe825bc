// Using an ability on a battle: the timed kinds switch their rule on and off again after their
// duration of game time, the heal restores dance HP, and a switch-off never outlives its battle.
#include "battle/abilities/AbilityLoader.h"
#include "battle/abilities/HealAbility.h"
#include "battle/abilities/MultiplierAbility.h"
#include "battle/abilities/TimedAbility.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/rx/MainThreadScheduler.h"
#include "tests/battle/abilities/AbilityTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Marivel {
namespace {

using Testing::FakeAbilityHost;
using Testing::FakeBattleUI;

constexpr const char* LOCAL = "local";
constexpr const char* BOT = "bot";

// Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
// An unknown kind therefore comes back as null, and the parameterised tests assert on that before
// going on.
std::unique_ptr<Ability> Make(const char* kind, int level, int rarity) {
  auto ability = AbilityLoader::CreateKind(kind);
  EXPECT_NE(ability, nullptr) << kind;
  if (ability) {
    ability->Init(level, rarity);
  }
  return ability;
}

// Whether the kind's effect is on for the dancer.
struct TimedCase {
  // Also becomes the suffix of the test name, so it must be unique among the cases and hold only
  // characters GoogleTest accepts there.
  const char* kind;
  int level;
  int rarity;
  // Seconds of scaled time that this level and rarity must give. The tests place their checks
  // around it, so the three values have to change together.
  float duration;
  std::function<bool(const CharacterModel&)> isOn;
};

class TimedAbilityUseTest : public testing::TestWithParam<TimedCase> {};

// Looks a quarter of a second before and after the end: a 3 s effect must be on at 2.75 s and off
// at 3.25 s.
TEST_P(TimedAbilityUseTest, EffectIsOnForItsDurationOfGameTimeThenOff) {
  const TimedCase& c = GetParam();
  FakeAbilityHost battle({LOCAL, BOT});
  auto ability = Make(c.kind, c.level, c.rarity);
  ASSERT_NE(ability, nullptr);

  ability->Use(battle, LOCAL);
  EXPECT_TRUE(c.isOn(battle.Model(LOCAL)));
  EXPECT_FALSE(c.isOn(battle.Model(BOT))) << "only the player that activated it";

  engine::Engine::Advance(c.duration - 0.25f);
  EXPECT_TRUE(c.isOn(battle.Model(LOCAL)));
  engine::Engine::Advance(0.5f);
  EXPECT_FALSE(c.isOn(battle.Model(LOCAL)));
  // The scheduler is shared by all tests, so a switch-off that stayed queued after firing would
  // show here.
  EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), 0);
}

// For a 2 s effect, the uses fall at 0 s and 1.5 s. At 3 s the first switch-off, due at 2 s, would
// already have ended the effect, while the second is due at 3.5 s. The last check is at 4 s.
TEST_P(TimedAbilityUseTest, SecondActivationKeepsItOnForAFullNewDuration) {
  const TimedCase& c = GetParam();
  FakeAbilityHost battle({LOCAL});
  auto ability = Make(c.kind, c.level, c.rarity);
  ASSERT_NE(ability, nullptr);

  ability->Use(battle, LOCAL);
  engine::Engine::Advance(c.duration * 0.75f);
  ability->Use(battle, LOCAL);
  engine::Engine::Advance(c.duration * 0.75f);
  EXPECT_TRUE(c.isOn(battle.Model(LOCAL))) << "the first switch-off was cancelled";
  engine::Engine::Advance(c.duration * 0.5f);
  EXPECT_FALSE(c.isOn(battle.Model(LOCAL)));
}

// For a 2 s effect, 1 s runs, 6 s pass at time scale zero, then 1.25 s more run. Only 2.25 s
// count, so the effect must survive the pause and end after it.
TEST_P(TimedAbilityUseTest, PausedGameTimeHoldsTheEffectOn) {
  const TimedCase& c = GetParam();
  FakeAbilityHost battle({LOCAL});
  auto ability = Make(c.kind, c.level, c.rarity);
  ASSERT_NE(ability, nullptr);

  ability->Use(battle, LOCAL);
  engine::Engine::Advance(c.duration * 0.5f);
  engine::Time::SetTimeScale(0.0f);
  engine::Engine::Advance(c.duration * 3.0f);
  EXPECT_TRUE(c.isOn(battle.Model(LOCAL)));
  // The time scale is global and would freeze later tests if left at zero. The check before this
  // is an EXPECT, which does not leave the test on failure, so this line is reached.
  engine::Time::SetTimeScale(1.0f);
  engine::Engine::Advance(c.duration * 0.5f + 0.25f);
  EXPECT_FALSE(c.isOn(battle.Model(LOCAL)));
}

// The ability outlives the host it was used on, and disposing that host's timers is what removes
// the pending switch-off.
TEST_P(TimedAbilityUseTest, SwitchOffEndsWithTheBattleThatArmedIt) {
  const TimedCase& c = GetParam();
  auto ability = Make(c.kind, c.level, c.rarity);
  ASSERT_NE(ability, nullptr);
  {
    FakeAbilityHost ended({LOCAL});
    ability->Use(ended, LOCAL);
    ended.timers.Dispose();
    // The battle object goes away here; its pending switch-off must not reach it.
  }
  EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), 0);
  // Runs past the moment the old switch-off was due, so one that survived would fire now, before
  // the next battle begins.
  engine::Engine::Advance(c.duration + 1.0f);

  // The same dancer's ability works in the next battle.
  FakeAbilityHost next({LOCAL});
  ability->Use(next, LOCAL);
  EXPECT_TRUE(c.isOn(next.Model(LOCAL)));
  engine::Engine::Advance(c.duration + 0.25f);
  EXPECT_FALSE(c.isOn(next.Model(LOCAL)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TimedAbilityUseTest,
                         testing::Values(TimedCase{"NotMissAbility", 2, 1, 3.0f,
                                                   [](const CharacterModel& m) { return m.NotMissIsActive; }},
                                         TimedCase{"PerfectAbility", 1, 1, 2.0f,
                                                   [](const CharacterModel& m) { return m.UpgradeToPerfectIsActive; }},
                                         TimedCase{"HPShieldAbility", 3, 2, 5.0f,
                                                   [](const CharacterModel& m) { return m.HPShieldIsActive; }},
                                         // Multiplier 1.9 for 7 s.
                                         TimedCase{"ScoreMultiplierAbility", 3, 2, 7.0f,
                                                   [](const CharacterModel& m) {
                                                     // A range, because 1.9 has no exact float value; the
                                                     // multiplier 2 below has one and is compared
                                                     // directly.
                                                     return m.FinalScoreMultiplier > 1.89f &&
                                                            m.FinalScoreMultiplier < 1.91f;
                                                   }},
                                         // Multiplier 2 for 6.4 s.
                                         TimedCase{"ComboMultiplierAbility", 7, 1, 6.4f,
                                                   [](const CharacterModel& m) { return m.ComboMultiplier == 2.0f; }}),
                         [](const testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.kind); });

// Starts from 3.0 so that restoring the old value and going back to 1.0 give different results.
// The six seconds must outlast the effect at this level and rarity.
TEST(AbilityUseTest, MultipliersGoBackToOneNotToTheirPreviousValue) {
  FakeAbilityHost battle({LOCAL});
  battle.Model(LOCAL).FinalScoreMultiplier = 3.0f;
  auto ability = Make("ScoreMultiplierAbility", 1, 0);
  ability->Use(battle, LOCAL);
  engine::Engine::Advance(6.0f);
  EXPECT_EQ(battle.Model(LOCAL).FinalScoreMultiplier, 1.0f);
}

TEST(AbilityUseTest, CopyOfAnAbilityHasNoPendingSwitchOff) {
  FakeAbilityHost battle({LOCAL});
  auto ability = Make("NotMissAbility", 1, 1);
  ability->Use(battle, LOCAL);
  auto copy = ability->Clone();
  // Make returns the base type, and the cast is unchecked, so this works only for a kind derived
  // from TimedAbility.
  EXPECT_TRUE(static_cast<const TimedAbility&>(*ability).IsResetPending());
  EXPECT_FALSE(static_cast<const TimedAbility&>(*copy).IsResetPending());
  // Dropping the copy leaves the original's switch-off armed.
  copy.reset();
  engine::Engine::Advance(2.25f);
  EXPECT_FALSE(battle.Model(LOCAL).NotMissIsActive);
}

class HealAbilityUseTest : public testing::Test {
protected:
  // The HUD has to exist before the manager that receives it. The tests count on the reset leaving
  // the dancer at 1000 HP and adding no entry to hpViews.
  void SetUp() override {
    HPSettings settings;
    settings.Levels.push_back(HPLevelSettings{1, 1000, {}});
    hud = std::make_shared<FakeBattleUI>();
    battle.hp = std::make_shared<DanceHPManager>(settings, 1, hud);
    battle.hp->SetEnabled(true);
    battle.hp->ResetHP(Stats());
  }
  BattleStatsInfo& Stats() { return *battle.stats.at(LOCAL); }

  FakeAbilityHost battle{{LOCAL}};
  std::shared_ptr<FakeBattleUI> hud;
};

TEST_F(HealAbilityUseTest, HealsItsAmountUpToTheMaximumAndRefreshesTheBar) {
  auto heal = Make("HealAbility", 2, 3); // heals 180
  Stats().CurrentDanceHP = 500;
  heal->Use(battle, LOCAL);
  EXPECT_EQ(Stats().CurrentDanceHP, 680);
  EXPECT_EQ(hud->hpViews, std::vector<int>{680});

  // 900 + 180 would be 1080, so the result is held at the maximum of 1000.
  Stats().CurrentDanceHP = 900;
  heal->Use(battle, LOCAL);
  EXPECT_EQ(Stats().CurrentDanceHP, 1000);
}

// Reaches the two missing pieces in turn: the stranger has no statistics, so UseHeal gives null,
// and after the reset HPManager gives null. Neither call may crash or change the local dancer's
// HP.
TEST_F(HealAbilityUseTest, PlayerOutsideTheBattleOrNoHPManagerIsLoggedNotHealed) {
  auto heal = Make("HealAbility", 1, 0);
  // Created before the first heal so that the warning is captured.
  engine::LogCapture log;
  heal->Use(battle, "stranger");
  battle.hp.reset();
  heal->Use(battle, LOCAL);
  EXPECT_EQ(Stats().CurrentDanceHP, 1000);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "HealAbility: no dance HP to heal for player stranger"));
}

} // namespace
} // namespace Marivel

// The activation step of an ability marker: which ability is picked, what it does to the battle,
// the HUD and the marker, and when nothing happens.
#include "battle/abilities/AbilityActivator.h"

#include "battle/abilities/AbilityLoader.h"
#include "engine/random/Random.h"
#include "foundation/container/ContainerManager.h"
#include "tests/battle/abilities/AbilityTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
namespace {

using Testing::FakeAbilityHost;
using Testing::FakeBattleUI;

// The one player id the fake host is built with; the activations below pass it so that the host
// can find the model.
constexpr const char* LOCAL = "local";

// Keeps the names given to ShowAbilityEffect and ignores the other display calls. The two events
// are members because Interact and Hidden return references to them.
class RecordingView : public IEventView {
public:
  void Show(const EventModelPtr&) override {}
  void UpdateGraphics(int) override {}
  void Link(IEventView*) override {}
  void Finish() override {}
  void Hide() override {}
  void SecondPass() override {}
  void ShowResultEffect(const EventResult&) override {}
  void ShowAbilityEffect(const std::string& abilityName) override { effects.push_back(abilityName); }
  bool StoppedInteractingOnce() const override { return false; }
  Common::Event<float>& Interact() override { return interact; }
  Common::Event<EventTypes, IEventView*>& Hidden() override { return hidden; }

  std::vector<std::string> effects;
  Common::Event<float> interact;
  Common::Event<EventTypes, IEventView*> hidden;
};

// Returns its value without fitting it to the requested range, which lets a test force an index
// past the end of the list. The requested bounds are kept for checking.
class FixedRandom : public ISeededRandom {
public:
  explicit FixedRandom(int value) : value(value) {}
  int Next(int min, int max) override {
    ranges.emplace_back(min, max);
    return value;
  }
  int value;
  std::vector<std::pair<int, int>> ranges;
};

// Builds a tap event in which nothing but the ability mark varies, so differences between tests
// come from the mark and not from timing or position.
EventModelPtr MakeEvent(bool abilityMark) {
  auto e = std::make_shared<EventModel>(0, EventTypes::Tap, 1.0f, 1.0f, 0.0f, 100.0f, engine::Vector2{},
                                        engine::Vector2{}, 0, 0, 0, 0, 1, 0.0f, false);
  e->SetAbility(abilityMark);
  return e;
}

// Owns the abilities as well as the battle, HUD and view. The activators are locals of the tests
// and work with raw pointers and references to these, so the fixture has to outlive them.
class AbilityActivatorTest : public testing::Test {
protected:
  // The two abilities differ in one more way than their kind: notMiss gets an effect template and
  // shield gets none. The effect pool test depends on that.
  void SetUp() override {
    notMiss = AbilityLoader::CreateKind("NotMissAbility");
    notMiss->Init(1, 1);
    notMiss->SetEffectTemplate("AbilityFX/NotMiss");
    shield = AbilityLoader::CreateKind("HPShieldAbility");
    shield->Init(1, 1);
  }

  FakeAbilityHost battle{{LOCAL}};
  FakeBattleUI hud;
  RecordingView view;
  std::unique_ptr<Ability> notMiss;
  std::unique_ptr<Ability> shield;
};

TEST_F(AbilityActivatorTest, BotDrawsTheIndexWithItsSeededRandomAndTheAbilityActs) {
  AbilityActivator activator(battle, {notMiss.get(), shield.get()}, &hud);
  // Index 1 picks the second entry, the shield, so a result that always took the first ability
  // would fail.
  FixedRandom random(1);

  const Ability* used = activator.CheckForAbilities(MakeEvent(true), &view, LOCAL, &random);

  EXPECT_EQ(used, shield.get());
  // One draw from 0 up to the list size: two abilities ask for {0, 2}, where 2 itself would
  // already be past the end.
  EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 2}}));
  EXPECT_TRUE(battle.Model(LOCAL).HPShieldIsActive);
  EXPECT_FALSE(battle.Model(LOCAL).NotMissIsActive);
  EXPECT_EQ(hud.popups, std::vector<const Ability*>{shield.get()});
  EXPECT_EQ(view.effects, std::vector<std::string>{shield->Name()});
  EXPECT_EQ(activator.AbilityMarkerPresses(), 1);
}

TEST_F(AbilityActivatorTest, OtherPlayersDrawWithTheEngineRandom) {
  AbilityActivator activator(battle, {notMiss.get(), shield.get()}, &hud);
  // A fixed seed makes the 40 draws below repeatable, so the check that both abilities turn up
  // cannot pass on one run and fail on another.
  engine::Random::InitState(7);
  int used[2] = {0, 0};
  for (int i = 0; i < 40; ++i) {
    const Ability* ability = activator.CheckForAbilities(MakeEvent(true), &view, LOCAL, nullptr);
    ASSERT_NE(ability, nullptr);
    ++used[ability == shield.get() ? 1 : 0];
  }
  EXPECT_GT(used[0], 0);
  EXPECT_GT(used[1], 0);
  // Presses are counted per activation, whichever ability was drawn.
  EXPECT_EQ(activator.AbilityMarkerPresses(), 40);
}

TEST_F(AbilityActivatorTest, NothingHappensWithoutTheMarkOrAnAbilityAtTheIndex) {
  // `index` is what the random source will answer, and `abilities` may hold null for a dancer that
  // has no ability.
  struct Case {
    const char* name;
    bool mark;
    std::vector<const Ability*> abilities;
    int index;
  };
  const std::vector<Case> cases = {
      {"event without the ability mark", false, {nullptr}, 0},
      {"no abilities", true, {}, 0},
      {"dancer without an ability", true, {nullptr}, 0},
      {"index out of range", true, {nullptr}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const Ability*> abilities = c.abilities;
    // The unmarked case swaps its null entry for a real ability, so the missing mark is the sole
    // reason left for nothing to happen.
    if (!c.mark) {
      abilities = {notMiss.get()};
    }
    AbilityActivator activator(battle, abilities, &hud);
    FixedRandom random(c.index);
    EXPECT_EQ(activator.CheckForAbilities(MakeEvent(c.mark), &view, LOCAL, &random), nullptr);
    EXPECT_EQ(activator.AbilityMarkerPresses(), 0);
  }
  // The battle, HUD and view are shared by the cases, so these checks after the loop catch a side
  // effect left by whichever case caused it.
  EXPECT_FALSE(battle.Model(LOCAL).NotMissIsActive);
  EXPECT_TRUE(hud.popups.empty());
  EXPECT_TRUE(view.effects.empty());
}

// Both displays are optional: with null for each, the ability must still be returned and change
// the battle model.
TEST_F(AbilityActivatorTest, WorksWithoutAHudOrAMarkerView) {
  AbilityActivator activator(battle, {notMiss.get()}, nullptr);
  FixedRandom random(0);
  EXPECT_EQ(activator.CheckForAbilities(MakeEvent(true), nullptr, LOCAL, &random), notMiss.get());
  EXPECT_TRUE(battle.Model(LOCAL).NotMissIsActive);
}

TEST_F(AbilityActivatorTest, EffectPoolsOnlyForAbilitiesWithAnEffect) {
  // The null entry must be skipped and the shield has no effect template, so one pool request
  // remains out of three entries.
  AbilityActivator activator(battle, {notMiss.get(), nullptr, shield.get()}, &hud);
  activator.CreateEffectPools();
  EXPECT_EQ(hud.poolRequests, std::vector<std::string>{notMiss->Name()});
}

} // namespace
} // namespace Marivel

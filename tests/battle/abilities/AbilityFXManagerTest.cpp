// Ability effects from the HUD's pools: played at the marker, given back after their duration of
// game time, and never handed to a HUD that is gone.
#include "battle/abilities/AbilityFXManager.h"

#include "battle/abilities/AbilityLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/container/ContainerManager.h"
#include "tests/battle/abilities/AbilityTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using Testing::FakeBattleUI;

// The fixture and the container each hold the HUD, so a test that wants it destroyed has to
// release both.
class AbilityFXManagerTest : public testing::Test {
protected:
  // The pool is filled before the HUD is registered, and its key is the ability's Name(), the same
  // text the tests pass to ShowAbilityEffect.
  void SetUp() override {
    ability = AbilityLoader::CreateKind("PerfectAbility");
    ability->Init(1, 1);
    ability->SetEffectTemplate("AbilityFX/Perfect");
    hud = std::make_shared<FakeBattleUI>();
    hud->CreateAbilityEffectsPool(*ability);
    ContainerManager::AddOrReplace<IBattleUIManager>(hud);
  }
  // Counts the instances waiting in the pool; one that is playing has been taken out and is not
  // included.
  std::size_t Pooled() { return hud->pools[ability->Name()].size(); }

  std::unique_ptr<Ability> ability;
  std::shared_ptr<FakeBattleUI> hud;
};

TEST_F(AbilityFXManagerTest, PlaysAnInstanceAtThePositionAndGivesItBackAfterItsDuration) {
  // Fetched before the effect is shown, because showing it removes the instance from the pool. The
  // checks below rely on the front one being used.
  engine::GameObject* first = hud->pools[ability->Name()].front();
  AbilityFXManager::ShowAbilityEffect(ability->Name(), {3.0f, 4.0f, 0.0f});

  auto* fx = first->GetComponent<AbilityFX>();
  EXPECT_TRUE(fx->Effect()->IsPlaying());
  EXPECT_EQ(fx->Effect()->transform()->Position().x, 3.0f);
  EXPECT_EQ(fx->Effect()->transform()->Position().y, 4.0f);
  // The pool starts with five instances, so one playing leaves four.
  EXPECT_EQ(Pooled(), 4u);

  // A paused battle keeps the effect out.
  engine::Time::SetTimeScale(0.0f);
  // Five seconds would be well past the effect's duration, but at time scale 0 no game time
  // passes, so nothing is given back.
  engine::Engine::Advance(5.0f);
  EXPECT_EQ(Pooled(), 4u);
  // Restored before the next step because the give-back is waiting for game time; the 2.1 seconds
  // then outlast the effect.
  engine::Time::SetTimeScale(1.0f);
  engine::Engine::Advance(2.1f);
  EXPECT_EQ(Pooled(), 5u);
  EXPECT_EQ(AbilityFXManager::PlayingCount(), 0);
}

TEST_F(AbilityFXManagerTest, ASixthSimultaneousEffectFindsThePoolEmptyAndIsNotShown) {
  for (int i = 0; i < 6; ++i) {
    AbilityFXManager::ShowAbilityEffect(ability->Name(), {});
  }
  EXPECT_EQ(AbilityFXManager::PlayingCount(), 5);
  EXPECT_EQ(Pooled(), 0u);
  engine::Engine::Advance(2.1f);
  // Five returns for six requests: the one that found no instance must not schedule a give-back
  // either.
  EXPECT_EQ(hud->returned, 5);
}

TEST_F(AbilityFXManagerTest, UnknownNameOrNoHudShowsNothing) {
  AbilityFXManager::ShowAbilityEffect("no such ability", {});
  EXPECT_EQ(AbilityFXManager::PlayingCount(), 0);
  // The HUD is taken from the container and then released by the fixture, so the last call below
  // has neither a registered HUD nor a living one.
  ContainerManager::Remove<IBattleUIManager>();
  AbilityFXManager::Clear();
  hud.reset();
  AbilityFXManager::ShowAbilityEffect(ability->Name(), {});
  EXPECT_EQ(AbilityFXManager::PlayingCount(), 0);
}

TEST_F(AbilityFXManagerTest, EndOfTheBattleCancelsThePendingGiveBacks) {
  AbilityFXManager::ShowAbilityEffect(ability->Name(), {});
  AbilityFXManager::Clear();
  EXPECT_EQ(AbilityFXManager::PlayingCount(), 0);
  // Longer than the effect's duration, so a give-back that had survived Clear would have run by
  // now and raised `returned`.
  engine::Engine::Advance(3.0f);
  EXPECT_EQ(hud->returned, 0);
}

TEST_F(AbilityFXManagerTest, HudGoneBeforeTheGiveBackIsLeftAlone) {
  AbilityFXManager::ShowAbilityEffect(ability->Name(), {});
  std::weak_ptr<FakeBattleUI> weak = hud;
  ContainerManager::Remove<IBattleUIManager>();
  hud.reset();
  // Proves that the manager itself holds no owning reference while an effect is playing; otherwise
  // the HUD would still be alive here.
  ASSERT_TRUE(weak.expired());
  engine::Engine::Advance(3.0f); // must not reach the freed HUD
  EXPECT_EQ(AbilityFXManager::PlayingCount(), 0);
}

TEST_F(AbilityFXManagerTest, TheNextBattlesHudIsTakenWhenTheCachedOneIsGone) {
  // Makes the manager take up the first HUD. Clear is not called in between, so it has to notice
  // by itself that this one is gone.
  AbilityFXManager::ShowAbilityEffect(ability->Name(), {});
  ContainerManager::Remove<IBattleUIManager>();
  hud.reset();
  auto next = std::make_shared<FakeBattleUI>();
  next->CreateAbilityEffectsPool(*ability);
  ContainerManager::AddOrReplace<IBattleUIManager>(next);
  AbilityFXManager::ShowAbilityEffect(ability->Name(), {});
  // Four of the new pool's five instances remain, so the second effect came from the new HUD.
  EXPECT_EQ(next->pools[ability->Name()].size(), 4u);
}

} // namespace
} // namespace Marivel

/*
 * Exercises the registry that maps a combo level to the holder of its effects. Each test first
 * puts the manager in place and then makes steps, whose holders register with it as they wake. The
 * checks then go through the manager by level and look at the particles, timelines and sounds of
 * the steps behind it.
 */
#include "battle/effects/ComboEffectsManager.h"

#include "engine/core/Engine.h"
#include "tests/battle/effects/EffectStepTest.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using ComboEffectsManagerTest = Testing::EffectStepTest;

TEST_F(ComboEffectsManagerTest, HoldersOfOneLevelMergeIntoTheFirstAndActAsOne) {
  UseManager();
  const Step first = MakeStep(3);
  const Step second = MakeStep(3);
  const Step other = MakeStep(4);
  EXPECT_EQ(manager->EffectHoldersCount(), 2);
  EXPECT_EQ(manager->GetEffectHolder(3), first.holder);
  EXPECT_EQ(manager->GetEffectHolder(5), nullptr);
  EXPECT_EQ(first.holder->Particles().size(), 2u);

  // Taken while the second holder still exists, so that its end can be observed after the tick.
  engine::Ref<EffectHolder> merged(second.holder);
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_FALSE(merged.IsAlive()); // the merged holder's object is destroyed

  manager->GetEffectHolder(3)->Play();
  EXPECT_TRUE(first.started->IsPlaying());
  EXPECT_TRUE(second.started->IsPlaying());
  EXPECT_EQ(second.timeline->State(), engine::PlayState::Playing);
  EXPECT_FALSE(other.started->IsPlaying());
  EXPECT_EQ(sounds.size(), 1u); // one step, one sound

  manager->StopAllEffects();
  EXPECT_FALSE(first.started->IsEmitting());
  EXPECT_FALSE(second.started->IsEmitting());
}

// A second Init must not merge the holder with itself, which would double its particles or destroy
// it. The tick lets any deferred destruction happen before the checks.
TEST_F(ComboEffectsManagerTest, AHolderInitialisedAgainStaysWhole) {
  UseManager();
  const Step step = MakeStep(1); // woke with the manager present, then the installer inits it too
  step.holder->Init();
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(manager->GetEffectHolder(1), step.holder);
  EXPECT_EQ(manager->EffectHoldersCount(), 1);
  EXPECT_EQ(step.holder->Particles().size(), 1u);
}

TEST_F(ComboEffectsManagerTest, PlayDefaultPlaysTheStepOfTheLastRowStartingAtZero) {
  UseManager();
  const Step rest = MakeStep(0);
  const Step lit = MakeStep(1);
  manager->PlayDefault(); // the fixture's level-0 row names step 0
  EXPECT_TRUE(rest.started->IsPlaying());
  EXPECT_FALSE(lit.started->IsPlaying());
}

// Step 1 is present, but it must not stand in for the missing step 0.
TEST_F(ComboEffectsManagerTest, PlayDefaultWithoutItsHolderOnlyWarns) {
  UseManager();
  const Step lit = MakeStep(1);
  engine::LogCapture log;
  manager->PlayDefault();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ComboEffectsManager] No effect holder for the resting step 0"));
  EXPECT_FALSE(lit.started->IsPlaying());
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ComboEffectsManagerTest, HoldersOfAnUnloadedStageMakeRoomForNewOnes) {
  UseManager();
  const Step old = MakeStep(2);
  // Destroys at once, so no tick is needed before the count drops to zero. old.holder must not be
  // used after this.
  engine::Object::DestroyImmediate(old.holder->gameObject());
  EXPECT_EQ(manager->EffectHoldersCount(), 0);
  EXPECT_EQ(manager->GetEffectHolder(2), nullptr);

  const Step fresh = MakeStep(2);
  EXPECT_EQ(manager->GetEffectHolder(2), fresh.holder);
  fresh.holder->Play();
  // Fatal, because the check after the stop means nothing unless emission had begun.
  ASSERT_TRUE(fresh.started->IsEmitting());
  manager->StopAllEffects(); // the gone holder is skipped, the fresh one still stops
  EXPECT_FALSE(fresh.started->IsEmitting());
}

} // namespace
} // namespace Marivel

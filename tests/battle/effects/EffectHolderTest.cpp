/*
 * Drives a combo effect step through waking, playing and stopping, and checks what each does to
 * its particle systems, its timeline and the sounds it requests. The fixture builds the step and
 * records the sounds, and the manager is asked which holders have registered and under which level
 * index. Other cases cover a destroyed particle system in a list and holders that wake without a
 * manager or with init switched off.
 */
#include "battle/effects/EffectHolder.h"

#include "tests/battle/effects/EffectStepTest.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using EffectHolderTest = Testing::EffectStepTest;

TEST_F(EffectHolderTest, WakingHidesItsStepAndRegistersPlayStartsItAndStopRestsIt) {
  UseManager();
  const Step step = MakeStep(0);
  EXPECT_FALSE(step.started->gameObject()->ActiveSelf());
  EXPECT_FALSE(step.timeline->gameObject()->ActiveSelf());
  EXPECT_TRUE(step.stopped->gameObject()->ActiveSelf()); // only started particles and timelines hide
  ASSERT_EQ(manager->EffectHoldersCount(), 1);
  EXPECT_EQ(manager->GetEffectHolder(0), step.holder);

  step.holder->Play();
  EXPECT_TRUE(step.started->gameObject()->ActiveSelf());
  EXPECT_TRUE(step.started->IsPlaying());
  EXPECT_TRUE(step.started->Main().playOnAwake);
  EXPECT_FALSE(step.stopped->IsEmitting());
  EXPECT_FALSE(step.stopped->Main().playOnAwake);
  EXPECT_TRUE(step.timeline->gameObject()->ActiveSelf());
  EXPECT_EQ(step.timeline->State(), engine::PlayState::Playing);
  EXPECT_EQ(sounds, (std::vector<std::string>{"Combo_pop_up"}));

  step.holder->Stop();
  EXPECT_FALSE(step.started->IsEmitting());
  EXPECT_FALSE(step.started->Main().playOnAwake);
  EXPECT_EQ(step.timeline->State(), engine::PlayState::Stopped);
  EXPECT_FALSE(step.timeline->gameObject()->ActiveSelf());
  EXPECT_EQ(sounds.size(), 1u); // stopping is silent
}

TEST_F(EffectHolderTest, AMissingParticleSilencesOnlyItsOwnList) {
  const Step step = MakeStep(0);
  engine::ParticleSystem* gone = Particles("Gone");
  step.holder->AddParticles(gone);
  // The destroyed entry stays in the holder's list. It comes after the live one, which still does
  // not start, so the list is checked before anything in it is touched.
  engine::Object::DestroyImmediate(gone->gameObject());

  step.holder->Play();
  EXPECT_FALSE(step.started->IsPlaying());
  EXPECT_FALSE(step.started->gameObject()->ActiveSelf());
  EXPECT_FALSE(step.stopped->Main().playOnAwake);
  EXPECT_EQ(step.timeline->State(), engine::PlayState::Playing);
  EXPECT_EQ(sounds.size(), 1u);

  // Started by hand so that Stop would have something to change; the particles still emitting
  // afterwards show that it skipped the list.
  step.started->gameObject()->SetActive(true);
  step.started->Play();
  step.holder->Stop();
  EXPECT_TRUE(step.started->IsEmitting()); // left alone by Stop as well
  EXPECT_FALSE(step.timeline->gameObject()->ActiveSelf());
}

TEST_F(EffectHolderTest, WithoutAManagerOrWithInitOffNothingRegisters) {
  const Step alone = MakeStep(0);
  EXPECT_FALSE(alone.started->gameObject()->ActiveSelf());

  UseManager();
  const Step later = MakeStep(1, InitOnAwake::No);
  EXPECT_TRUE(later.started->gameObject()->ActiveSelf());
  EXPECT_EQ(manager->EffectHoldersCount(), 0);
  later.holder->Init(); // as the game scene's installer does for its own holders
  // The first holder to register is found under 1, so the lookup goes by level index and not by
  // position.
  EXPECT_EQ(manager->GetEffectHolder(1), later.holder);
}

} // namespace
} // namespace Marivel

/*
 * Drives particle systems through hand-fed frames and checks when they emit, play and count as
 * alive. MakeSystem hands each one over stopped, with play-on-awake off, so the test decides when
 * it starts. Emission ends first, while living particles can keep the system alive after it. Later
 * tests follow calls down to children and the effect of switching the object off and on.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

ParticleSystem* MakeSystem(GameObject* parent, const char* name, bool loop, float duration, float lifetime) {
  auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
  system->Main().loop = loop;
  system->Main().duration = duration;
  system->Main().startLifetime = lifetime;
  system->Main().playOnAwake = false;
  // Added at run time it woke with the default play-on-awake and started at once.
  system->Stop(WithChildren::No, ParticleSystemStopBehavior::StopEmittingAndClear);
  return system;
}

} // namespace

TEST(ParticleSystem, StopEndsEmissionAtOnceAndTheParticlesDieAfterTheirLifetime) {
  ParticleSystem* system = MakeSystem(nullptr, "Sparks", true, 1.0f, 0.5f);
  system->Play();
  Engine::Tick(0.25f);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_TRUE(system->IsEmitting());

  // A plain Stop leaves the particles to age: the two 0.25 ticks below use up the 0.5 lifetime, so
  // the system is still alive after the first and gone after the second.
  system->Stop();
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsAlive());
  Engine::Tick(0.25f);
  EXPECT_TRUE(system->IsAlive());
  Engine::Tick(0.25f);
  EXPECT_FALSE(system->IsAlive());

  system->Play();
  system->Stop(WithChildren::Yes, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleSystem, AOneShotEndsByItselfAndSimulationSpeedScalesItsClock) {
  ParticleSystem* system = MakeSystem(nullptr, "Burst", false, 1.0f, 0.5f);
  // Each 0.25 tick now adds 0.5 to the clock. The second tick reaches the duration of 1.0 and ends
  // emission, and the third uses up the 0.5 lifetime of the last particles.
  system->Main().simulationSpeed = 2.0f;
  system->Play();
  Engine::Tick(0.25f);
  EXPECT_FLOAT_EQ(system->GetTime(), 0.5f);
  Engine::Tick(0.25f);
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsPlaying()) << "still playing while its last particles live";
  Engine::Tick(0.25f);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FALSE(system->IsAlive());

  Time::SetTimeScale(0.0f);
  system->Play();
  Engine::Advance(3.0f, 0.5f);
  EXPECT_TRUE(system->IsEmitting());
  EXPECT_FLOAT_EQ(system->GetTime(), 0.0f);
}

TEST(ParticleSystem, PlayStopAndClearReachActiveChildrenWhenAsked) {
  ParticleSystem* root = MakeSystem(nullptr, "Combo", true, 1.0f, 1.0f);
  ParticleSystem* child = MakeSystem(root->gameObject(), "Glow", true, 1.0f, 1.0f);
  ParticleSystem* hidden = MakeSystem(root->gameObject(), "Hidden", true, 1.0f, 1.0f);
  hidden->gameObject()->SetActive(false);

  root->Play(WithChildren::No);
  EXPECT_FALSE(child->IsPlaying());
  root->Play();
  EXPECT_TRUE(child->IsPlaying());
  EXPECT_FALSE(hidden->IsPlaying());

  root->Stop(WithChildren::No);
  EXPECT_TRUE(child->IsEmitting());
  root->Stop();
  // Clears the root alone. The stopped child still counts as alive, so the two IsAlive calls below
  // differ only in whether children are asked.
  root->Clear(WithChildren::No);
  EXPECT_FALSE(root->IsAlive(WithChildren::No));
  EXPECT_TRUE(root->IsAlive(WithChildren::Yes));
  root->Clear();
  EXPECT_FALSE(root->IsAlive());
}

TEST(ParticleSystem, SwitchingOnPlaysOnAwakeAndSwitchingOffClears) {
  ParticleSystem* system = MakeSystem(nullptr, "Stage", true, 1.0f, 1.0f);
  // Set before the object goes off and on again, because becoming active is what acts on the flag.
  system->Main().playOnAwake = true;
  system->gameObject()->SetActive(false);
  system->gameObject()->SetActive(true);
  EXPECT_TRUE(system->IsEmitting());
  system->gameObject()->SetActive(false);
  EXPECT_FALSE(system->IsAlive());
}

/*
 * Checks that an effect wrapping a prepared tween restarts it on Play and pauses it on Stop, with
 * time advanced by hand.
 */
#include "foundation/effects/TweenEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace Common::Effects;

TEST(TweenEffect, PlayRestartsTheConfiguredTweenFromItsStartAndStopPausesIt) {
  float value = 0.0f;
  auto tween =
      platform::tween::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f);
  // Without auto-kill the tween stays usable for the second Play. Linear easing makes the value
  // simply elapsed time divided by 2 s.
  tween->SetAutoKill(platform::tween::AutoKill::No).SetEase(platform::tween::Ease::Linear);
  tween->Pause();
  auto* effect = engine::GameObject::Create("Pulse")->AddComponent<TweenEffect>();
  effect->SetEffect(tween);
  EXPECT_EQ(effect->Duration(), 2.0f);

  effect->Play();
  engine::Engine::Advance(1.0f, 0.1f);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  effect->Stop();
  engine::Engine::Advance(0.5f, 0.1f);
  EXPECT_NEAR(value, 0.5f, 1e-4f);

  effect->Play();
  engine::Engine::Advance(0.1f, 0.1f);
  // 0.1 s of 2 s gives 0.05; going on from the pause would give 0.55.
  EXPECT_NEAR(value, 0.05f, 1e-4f);
}

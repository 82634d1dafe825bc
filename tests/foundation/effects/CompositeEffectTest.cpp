/*
 * Checks that a composite effect passes Play and Stop on to the effects in its list, in order, and
 * reports the longest of their durations. Where parts are combined, the object is built inactive,
 * the components are added and filled, and only then is it activated, because the composite takes
 * its duration when it wakes. Particle, sound and scene-object effects serve as real parts, while
 * a recording stub shows the call order. Missing parts are checked through the captured log.
 */
#include "foundation/effects/CompositeEffect.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/effects/ParticleSystemEffect.h"
#include "foundation/effects/SceneObjectEffect.h"
#include "foundation/effects/SoundEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Common::Effects;

namespace {

// Shared by the RecordingEffect instances, so the order across components can be seen. It outlives
// a test, which is why its user clears it first.
std::vector<std::string> calls;

// Notes its calls under a label and lasts a fixed second, so order and duration can be checked
// without real media.
class RecordingEffect final : public Effect {
public:
  std::string label;
  float Duration() const override { return 1.0f; }
  void Play() override { calls.push_back("play " + label); }
  void Stop() override { calls.push_back("stop " + label); }
};

// Fields are set while the object is inactive, as a template builder does, so wake sees them.
engine::GameObject* Inactive(const char* name) {
  auto* object = engine::GameObject::Create(name);
  object->SetActive(false);
  return object;
}

} // namespace

TEST(CompositeEffect, TakesTheLongestDurationOnceWhenItWakes) {
  auto* root = Inactive("Burst");
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  particles->Main().duration = 2.0f;
  particles->Main().playOnAwake = false;
  auto* particleEffect = root->AddComponent<ParticleSystemEffect>();
  particleEffect->SetEffect(particles);

  auto* audio = engine::GameObject::Create("Sound", root)->AddComponent<engine::AudioSource>();
  audio->SetPlayOnAwake(false);
  // 3 * 44100 + 22050 samples at 44100 per second make 3.5 s. That is longer than the particles' 2
  // s, so the sound decides the composite's duration.
  audio->SetClip(engine::AudioClip::Create("whoosh", 3 * 44100 + 22050, 1, 44100));
  auto* sound = root->AddComponent<SoundEffect>();
  sound->SetAudioSource(audio);

  auto* flash = engine::GameObject::Create("Flash", root);
  auto* objectEffect = root->AddComponent<SceneObjectEffect>();
  objectEffect->SetEffect(flash);

  auto* composite = root->AddComponent<CompositeEffect>();
  composite->AddEffect(particleEffect);
  composite->AddEffect(sound);
  composite->AddEffect(objectEffect);
  // Activation has to follow the AddEffect calls, because waking is when the maximum is taken:
  // max(2, 3.5, 0) = 3.5.
  root->SetActive(true);
  EXPECT_EQ(objectEffect->Duration(), 0.0f);
  EXPECT_FLOAT_EQ(composite->Duration(), 3.5f);

  composite->Play();
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_TRUE(audio->IsPlaying());
  EXPECT_TRUE(flash->ActiveSelf());
  composite->Stop();
  EXPECT_FALSE(particles->IsEmitting());
  EXPECT_FALSE(audio->IsPlaying());
  EXPECT_FALSE(flash->ActiveSelf());

  // Later changes of the parts leave the duration as it was taken.
  particles->Main().duration = 10.0f;
  EXPECT_FLOAT_EQ(composite->Duration(), 3.5f);
}

TEST(CompositeEffect, PlaysAndStopsItsEffectsInListOrderIncludingNestedComposites) {
  calls.clear();
  auto* root = Inactive("Combo");
  auto* first = root->AddComponent<RecordingEffect>();
  first->label = "a";
  auto* second = root->AddComponent<RecordingEffect>();
  second->label = "b";
  // The inner composite is itself an entry of the outer one, so "b" is reached through two levels
  // and still after "a".
  auto* inner = root->AddComponent<CompositeEffect>();
  inner->AddEffect(second);
  auto* outer = root->AddComponent<CompositeEffect>();
  outer->AddEffect(first);
  outer->AddEffect(inner);
  root->SetActive(true);

  outer->Play();
  outer->Stop();
  EXPECT_EQ(calls, (std::vector<std::string>{"play a", "play b", "stop a", "stop b"}));
  EXPECT_FLOAT_EQ(outer->Duration(), 1.0f);
}

TEST(CompositeEffect, AnEmptyListIsLoggedAndLastsNoTime) {
  // Capturing starts before AddComponent, because on an active object the composite wakes, and can
  // log, right there.
  engine::LogCapture log;
  auto* composite = engine::GameObject::Create("Empty")->AddComponent<CompositeEffect>();
  EXPECT_EQ(composite->Duration(), 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CompositeEffect on 'Empty' has no effects; its duration stays 0"));
  // No expectation follows: a crash or an exception is what would fail here.
  composite->Play();
}

TEST(CompositeEffect, AnEffectWithoutItsFieldLogsInsteadOfFailing) {
  engine::LogCapture log;
  auto* effect = engine::GameObject::Create("Bare")->AddComponent<SoundEffect>();
  EXPECT_EQ(effect->Duration(), 0.0f);
  effect->Play();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SoundEffect.Play on 'Bare': 'audioSource' is not set"));
}

/*
 * Mixes sources of constant level through a mixer with two groups and compares the output with
 * sums worked out by hand. A source's sample passes its own volume, the decibels of its group and
 * then the listener's master volume. The fixture exposes both group volumes by name, which is how
 * the tests change them. The last test moves the playheads from the frame loop to the mix call.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

struct MixerFixture : testing::Test {
  // Members are initialised in the order of their declaration, so the mixer has to stand before
  // the groups it makes.
  std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
  std::shared_ptr<AudioMixerGroup> music = mixer->AddGroup("Music");
  std::shared_ptr<AudioMixerGroup> sounds = mixer->AddGroup("Sounds");

  void SetUp() override {
    mixer->ExposeVolume("MusicVolume", music);
    mixer->ExposeVolume("SoundsVolume", sounds);
  }

  // A mono clip of constant value `level`, one second at 8 kHz.
  AudioSource* MakeSource(const std::shared_ptr<AudioMixerGroup>& group, float level) {
    // A constant level makes every output sample the plain product of the gains, wherever the
    // playhead stands.
    auto clip = AudioClip::Create("dc", 8000, 1, 8000);
    std::vector<float> data(8000, level);
    clip->SetData(data);
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetOutputAudioMixerGroup(group);
    source->Play();
    return source;
  }
};

} // namespace

TEST_F(MixerFixture, ExposedVolumesReadBackClampedAndUnknownNamesAreRefused) {
  LogCapture capture;
  float value = 1.0f;
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, 0.0f);

  EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, -80.0f);
  // Values below the floor are accepted and stored as -80, so the call still returns true.
  EXPECT_TRUE(mixer->SetFloat("SoundsVolume", -200.0f));
  ASSERT_TRUE(mixer->GetFloat("SoundsVolume", value));
  EXPECT_FLOAT_EQ(value, -80.0f);

  // A marker value: a failed GetFloat must leave the caller's variable alone.
  value = 7.0f;
  EXPECT_FALSE(mixer->SetFloat("VoiceVolume", 0.0f));
  EXPECT_FALSE(mixer->GetFloat("VoiceVolume", value));
  EXPECT_FLOAT_EQ(value, 7.0f);
  EXPECT_TRUE(
      capture.Contains(LogLevel::Warning, "AudioMixer.SetFloat: mixer 'Main' has no exposed parameter 'VoiceVolume'"));
}

TEST_F(MixerFixture, GroupsAreFoundByPathInCreationOrder) {
  // Music is the parent, which puts it into the new group's path. The search then finds both, with
  // the older group first.
  auto musicFx = mixer->AddGroup("MusicFx", music);
  auto found = mixer->FindMatchingGroups("Music");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], music);
  EXPECT_EQ(found[1]->Path(), "Master/Music/MusicFx");
  EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());
}

TEST_F(MixerFixture, MixAppliesVolumeAndGroupDecibelsAndMinusEightyIsSilence) {
  AudioSource* song = MakeSource(music, 0.5f);
  AudioSource* click = MakeSource(sounds, 0.25f);
  song->SetVolume(0.5f);
  // Filled with 9 to show that Mix overwrites the buffer and does not add to it.
  std::vector<float> out(2 * 16, 9.0f);

  AudioSystem::Mix(out.data(), 16, 2, 8000);
  // The song gives 0.5 x 0.5 = 0.25 and the click adds its 0.25.
  EXPECT_NEAR(out[0], 0.25f + 0.25f, 1e-5f);
  EXPECT_NEAR(out[1], 0.5f, 1e-5f) << "a mono clip feeds both channels";

  mixer->SetFloat("SoundsVolume", -80.0f);
  // -6.0206 dB is a factor of 10^(-6.0206/20) = 0.5, so the song drops from 0.25 to 0.125 while
  // the other group is silent.
  mixer->SetFloat("MusicVolume", -6.0206f);
  AudioSystem::Mix(out.data(), 16, 2, 8000);
  EXPECT_NEAR(out[0], 0.125f, 1e-4f);

  // The listener's master volume scales the whole mix.
  AudioListener::SetVolume(0.5f);
  AudioSystem::Mix(out.data(), 16, 2, 8000);
  EXPECT_NEAR(out[0], 0.0625f, 1e-4f);
  AudioListener::SetVolume(0.0f);
  AudioSystem::Mix(out.data(), 16, 2, 8000);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  // The master volume is static and not tied to this fixture, so it is put back to full.
  AudioListener::SetVolume(1.0f);

  // Headless, mixing reads ahead without moving the playheads.
  EXPECT_FLOAT_EQ(song->GetTime(), 0.0f);
  EXPECT_FLOAT_EQ(click->GetTime(), 0.0f);
}

TEST_F(MixerFixture, WithTheDeviceClockTheMixMovesPlaybackAndTheFrameLoopDoesNot) {
  AudioSource* song = MakeSource(music, 0.5f);
  AudioSystem::SetClock(AudioClock::Device);
  Engine::Tick(0.5f);
  EXPECT_FLOAT_EQ(song->GetTime(), 0.0f);
  std::vector<float> out(2000);
  // 2000 frames at 8000 per second are 0.25 s, and the playhead moves by just that much.
  AudioSystem::Mix(out.data(), 2000, 1, 8000);
  EXPECT_NEAR(song->GetTime(), 0.25f, 1e-5f);
}

/*
 * Runs the sound service against a real mixer and settings object and checks mixer volumes, pooled
 * effect sources and the single music source. Requests arrive by direct call or as events on a
 * shared dispatcher, and both end in the same sources. Sound effects take the first silent source
 * or add one, while music replaces the clip on its one source. The engine clock is advanced by
 * hand, since clips, fades and loading move only with it. The service must exist before an event
 * is sent, and its listeners have to go when it does.
 */
#include "foundation/sound/SoundsPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/sound/SoundsSettings.h"

#include <gtest/gtest.h>

using namespace Marivel;
using Common::EventsSystem::EventHolder;

namespace {

// The name of the clip a source holds; a clip that did not load fails the comparison, not the run.
std::string ClipName(const engine::AudioSource* source) {
  return source != nullptr && source->Clip() != nullptr ? source->Clip()->Name() : "(no clip)";
}

class SoundsPlayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The service finds its volumes by these exposed parameter names and its groups by theirs, so
    // both are set up before any test builds it.
    mixer = engine::AudioMixer::Create("Main");
    mixer->ExposeVolume("MusicVolume", mixer->AddGroup("Music"));
    mixer->ExposeVolume("SoundsVolume", mixer->AddGroup("Sounds"));
    settings = std::make_shared<SoundsSettings>();
  }

  // Kept out of SetUp so that a test can change the settings first; the service takes them over
  // when it is built.
  SoundsPlayer& Make() {
    player = std::make_unique<SoundsPlayer>(mixer, settings);
    return *player;
  }

  float Db(const char* parameter) const {
    // Starts at a value that is neither on (0) nor off (-80), so a parameter the mixer fails to
    // read cannot pass for either.
    float value = 1.0f;
    mixer->GetFloat(parameter, value);
    return value;
  }

  int Playing() const {
    int count = 0;
    for (const auto& source : player->EffectSources()) {
      count += source && source->IsPlaying() ? 1 : 0;
    }
    return count;
  }

  // Takes a std::string because the listeners are registered for that argument type; a bare
  // literal would be a different one.
  static void Broadcast(SoundsPlayerEvents e, const std::string& name) {
    EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(e, name);
  }

  std::shared_ptr<engine::AudioMixer> mixer;
  std::shared_ptr<SoundsSettings> settings;
  // Declared last, so it is destroyed first, while the mixer and the settings are still there.
  std::unique_ptr<SoundsPlayer> player;
};

} // namespace

TEST_F(SoundsPlayerTest, TakesTheStoredSwitchesAndMusicOnlyHereLeavesThemStored) {
  settings->SetMusicOn(false);
  SoundsPlayer& sounds = Make();
  // A group that is off sits at -80 decibels, and one that is on at 0, its unchanged level.
  EXPECT_EQ(Db("MusicVolume"), -80.0f);
  EXPECT_EQ(Db("SoundsVolume"), 0.0f);
  EXPECT_EQ(sounds.ParentObject()->GetName(), "SoundsPlayer");
  EXPECT_EQ(sounds.MusicSource()->gameObject()->GetName(), "MusicAudioSource");
  EXPECT_TRUE(sounds.MusicSource()->Loop());

  // A battle forces its song's group on and gives the player's choice back afterwards.
  sounds.ToggleMusicOnlyHere(true);
  // The mixer changes but the stored choice does not, which is why the next call can read that
  // choice back from the settings to undo the override.
  EXPECT_EQ(Db("MusicVolume"), 0.0f);
  EXPECT_FALSE(settings->IsMusicOn());
  sounds.ToggleMusicOnlyHere(settings->IsMusicOn());
  EXPECT_EQ(Db("MusicVolume"), -80.0f);

  // Unlike the override, the ordinary switches change both the mixer and the stored setting.
  sounds.ToggleSounds(false);
  EXPECT_EQ(Db("SoundsVolume"), -80.0f);
  EXPECT_FALSE(settings->IsSoundsOn());
  sounds.ToggleMusic(true);
  EXPECT_TRUE(settings->IsMusicOn());
  EXPECT_EQ(Db("MusicVolume"), 0.0f);
}

TEST_F(SoundsPlayerTest, ABroadcastSoundPlaysItsClipOnAPooledSource) {
  SoundsPlayer& sounds = Make();
  Broadcast(SoundsPlayerEvents::SoundEffectPlay, "Click01");
  ASSERT_EQ(sounds.EffectSources().size(), 1u);
  engine::AudioSource* source = sounds.EffectSources()[0].Get();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(ClipName(source), "Click01");
  EXPECT_EQ(source->gameObject()->GetName(), "AudioSource[Click01]");
  EXPECT_EQ(source->OutputAudioMixerGroup()->Name(), "Sounds");

  // A name without a row plays nothing, but a busy pool still grows.
  Broadcast(SoundsPlayerEvents::SoundEffectPlay, "click01");
  // Playing matches names by exact case: "Click01" has a row and "click01" has none. The second
  // source was added because the first was still busy.
  ASSERT_EQ(sounds.EffectSources().size(), 2u);
  EXPECT_FALSE(sounds.EffectSources()[1]->IsPlaying());
}

TEST_F(SoundsPlayerTest, OverlappingSoundsGrowThePoolAndLaterOnesReuseTheFirstSilentSource) {
  SoundsPlayer& sounds = Make();
  // No time passes between these calls, so no source falls silent and each call has to add one.
  for (int i = 0; i < 10; ++i) {
    sounds.PlaySound("Win_applause");
  }
  EXPECT_EQ(sounds.EffectSources().size(), 10u);
  EXPECT_EQ(Playing(), 10);
  // Three seconds outlast the applause. All ten sources are then silent, and the search from the
  // front picks number 0 and, with that one busy, number 1.
  engine::Engine::Advance(3.0f, 0.1f);
  EXPECT_EQ(Playing(), 0);
  sounds.PlaySound("Tap");
  sounds.PlaySound("Tap");
  ASSERT_EQ(sounds.EffectSources().size(), 10u);
  EXPECT_TRUE(sounds.EffectSources()[0]->IsPlaying());
  EXPECT_TRUE(sounds.EffectSources()[1]->IsPlaying());
  EXPECT_FALSE(sounds.EffectSources()[2]->IsPlaying());
}

TEST_F(SoundsPlayerTest, StopSoundFadesMatchingClipsOfAnyCaseAndLetsThemRunOut) {
  SoundsPlayer& sounds = Make();
  sounds.PlaySound("Win_applause");
  sounds.PlaySound("Tap");
  Broadcast(SoundsPlayerEvents::SoundEffectStop, "WIN_APPLAUSE");
  // 0.4 seconds are enough for the fade but not for the clip: the source is at volume 0 and still
  // playing, so it is not free yet.
  engine::Engine::Advance(0.4f, 0.05f);
  ASSERT_FALSE(sounds.EffectSources().empty());
  engine::AudioSource* applause = sounds.EffectSources()[0].Get();
  EXPECT_EQ(applause->Volume(), 0.0f);
  EXPECT_TRUE(applause->IsPlaying());

  // Once it has run out, the source serves the next sound at that sound's volume.
  engine::Engine::Advance(2.5f, 0.1f);
  sounds.PlaySound("Click01");
  EXPECT_EQ(ClipName(sounds.EffectSources()[0].Get()), "Click01");
  // The fade left this source at 0, so the volume has to be set again for each new sound, or this
  // click would be silent.
  EXPECT_EQ(sounds.EffectSources()[0]->Volume(), 1.0f);
}

TEST_F(SoundsPlayerTest, LabelSoundsUseTheChosenSetAndFallBackToTheLabelsName) {
  // Only Tap has a chosen name. Miss is left out, so its label name "Miss" serves as the clip
  // name.
  settings->SetSoundNames({{SoundLabel::Tap, "Clap_Tap"}});
  SoundsPlayer& sounds = Make();
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectLabelPlay, SoundLabel::Tap);
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectLabelPlay, SoundLabel::Miss);
  ASSERT_EQ(sounds.EffectSources().size(), 2u);
  EXPECT_EQ(ClipName(sounds.EffectSources()[0].Get()), "Clap_Tap");
  EXPECT_EQ(ClipName(sounds.EffectSources()[1].Get()), "Miss");
}

TEST_F(SoundsPlayerTest, TheSameMusicRestartsOnlyWhenAsked) {
  SoundsPlayer& sounds = Make();
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::MusicPlay,
                                                          std::string("Driven_To_Success_for_Main_Menu"), false);
  engine::AudioSource* music = sounds.MusicSource();
  ASSERT_NE(music->Clip(), nullptr);
  EXPECT_EQ(music->gameObject()->GetName(), "MusicAudioSource[Driven_To_Success_for_Main_Menu]");
  EXPECT_EQ(music->Volume(), 0.8f);
  engine::Engine::Advance(2.0f, 0.1f);
  const float position = music->GetTime();
  // Two seconds have passed in steps of 0.1; the looser bound leaves room for how the steps are
  // counted.
  EXPECT_GT(position, 1.5f);

  sounds.PlayMusic("Driven_To_Success_for_Main_Menu", false);
  // The engine has not been advanced since position was read, so an exact match proves that the
  // track was left running.
  EXPECT_EQ(music->GetTime(), position);
  sounds.PlayMusic("Driven_To_Success_for_Main_Menu", true);
  EXPECT_EQ(music->GetTime(), 0.0f);
  EXPECT_TRUE(music->IsPlaying());

  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::MusicStop);
  EXPECT_FALSE(music->IsPlaying());
  // Stopping also lets go of the clip, so no track counts as the current one.
  EXPECT_EQ(music->Clip(), nullptr);
}

TEST_F(SoundsPlayerTest, AClipAddressWithoutARowPlaysOnceLoadedUnlessAnotherRequestCameFirst) {
  SoundsPlayer& sounds = Make();
  sounds.PlayMusic("Music/RockNRoll_Jukebox_Jive.wav", false);
  // An address is loaded in the background: there is no clip until the next tick, in contrast to a
  // name that has a row.
  EXPECT_EQ(sounds.MusicSource()->Clip(), nullptr);
  engine::Engine::Tick(0.02f);
  ASSERT_NE(sounds.MusicSource()->Clip(), nullptr);
  EXPECT_EQ(sounds.MusicSource()->Clip()->Name(), "RockNRoll_Jukebox_Jive");
  // A track without a row has no volume of its own and plays at full level, where the menu track
  // above plays at 0.8.
  EXPECT_EQ(sounds.MusicSource()->Volume(), 1.0f);

  sounds.PlayMusic("Music/HipHop_Block_Party.wav", false);
  // The stop comes while the clip is still loading. The finished load must notice that it has been
  // overtaken, or the music would start after being stopped.
  sounds.StopMusic();
  engine::Engine::Tick(0.02f);
  EXPECT_EQ(sounds.MusicSource()->Clip(), nullptr);

  engine::LogCapture log;
  sounds.PlayMusic("Music/NoSuchSong", false);
  engine::Engine::Tick(0.02f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SoundsPlayer: no music clip at 'Music/NoSuchSong'"));
}

TEST_F(SoundsPlayerTest, DestroyingTheServiceTakesItsListenersOffTheBus) {
  using Common::EventsSystem::Callback;
  auto& bus = EventHolder<SoundsPlayerEvents>::Dispatcher();
  // Each event is asked about with an empty callback of its own argument types, as listeners are
  // told apart by that signature. It is a lambda so that the same five questions can be put before
  // and after the service is destroyed.
  const auto listening = [&bus] {
    return std::vector<bool>{bus.HasListener(SoundsPlayerEvents::SoundEffectPlay, Callback<std::string>{}),
                             bus.HasListener(SoundsPlayerEvents::SoundEffectStop, Callback<std::string>{}),
                             bus.HasListener(SoundsPlayerEvents::SoundEffectLabelPlay, Callback<SoundLabel>{}),
                             bus.HasListener(SoundsPlayerEvents::MusicPlay, Callback<std::string, bool>{}),
                             bus.HasListener(SoundsPlayerEvents::MusicStop, Callback<>{})};
  };
  Make();
  EXPECT_EQ(listening(), std::vector<bool>(5, true));
  // The dispatcher outlives the service, so a listener left behind would be called on a destroyed
  // object by the broadcast below.
  player.reset();
  EXPECT_EQ(listening(), std::vector<bool>(5, false));
  Broadcast(SoundsPlayerEvents::SoundEffectPlay, "Click01"); // must not reach the gone service
}

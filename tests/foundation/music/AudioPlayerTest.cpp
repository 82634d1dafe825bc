/*
 * Drives an audio player through engine frames and checks its position, volume, fades and events.
 * Initialize resets the time, announces the clip and starts a short fade in; the source begins to
 * play when that ends. Pause and Play go through fades, while the immediate forms act on the
 * source at once. The fixture records both events in one list, so their order can be compared.
 * Time moves only when a test advances the engine, which makes the expected positions simple sums
 * of frames.
 */
#include "foundation/music/AudioPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/events/EventHolder.h"
#include "foundation/music/AudioPlayerEvents.h"
#include "foundation/sound/AudioClipAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Marivel;
using Common::EventsSystem::EventHolder;

namespace {

class AudioPlayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    source = engine::GameObject::Create("BattleMusic")->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    // A volume other than full shows that a fade returns to the source's own level and not to 1.
    source->SetVolume(0.75f);
    player = std::make_unique<AudioPlayer>(source);
    player->TimingChanged.Add([this] { events.push_back("timing@" + std::to_string(player->CurrentTime())); });
    player->ClipChanged.Add([this] { events.push_back("clip"); });
    song = AudioClipAssets::Load("Music/HipHop_Block_Party");
    // A fatal failure here makes the framework skip the test body, so the tests can use the clip
    // without checking it.
    ASSERT_NE(song, nullptr);
  }

  int TimingEvents() const {
    int count = 0;
    for (const auto& e : events) {
      // rfind with start position 0 can match just at the front, which makes it a prefix test.
      count += e.rfind("timing", 0) == 0 ? 1 : 0;
    }
    return count;
  }

  engine::AudioSource* source = nullptr;
  std::unique_ptr<AudioPlayer> player;
  std::shared_ptr<engine::AudioClip> song;
  std::vector<std::string> events;
};

} // namespace

TEST_F(AudioPlayerTest, BeforeASongNothingTicksAndTimesAreZero) {
  engine::Engine::Advance(0.5f, 0.1f);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(player->CurrentTime(), 0.0f);
  EXPECT_EQ(player->ClipDuration(), 0.0f);
  EXPECT_EQ(player->CurrentClip(), nullptr);
}

TEST_F(AudioPlayerTest, PlaysAShippedSongAfterItsFadeInAndTicksEveryFrameInOrder) {
  player->SetLoop(false);
  player->Initialize(song, "Marivel Crew - Block Party", 92);
  ASSERT_EQ(events, (std::vector<std::string>{"timing@0.000000", "clip"}));
  EXPECT_EQ(player->Bpm(), 92);
  EXPECT_EQ(player->DisplayName(), "Marivel Crew - Block Party");
  EXPECT_NEAR(player->ClipDuration(), 45.0f, 1e-3f);
  EXPECT_FALSE(player->IsPlaying());

  // The 0.1 s fade in starts the song; from then on its time is exactly the frames' time.
  engine::Engine::Advance(0.1f, 0.05f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(source->Volume(), 0.75f);
  // Drops the events of the start, so the list holds one timing entry for each of the 20 ticks
  // below: 20 times 0.05 s is 1 s.
  events.clear();
  for (int frame = 0; frame < 20; ++frame) {
    engine::Engine::Tick(0.05f);
  }
  EXPECT_EQ(TimingEvents(), 20);
  EXPECT_NEAR(player->CurrentTime(), 1.0f, 1e-4f);
  float last = -1.0f;
  for (const auto& e : events) {
    // Skips the seven characters of "timing@". A "clip" entry would be too short and make substr
    // throw, so this relies on the list having been cleared after the clip event.
    const float time = std::stof(e.substr(7));
    EXPECT_GT(time, last);
    last = time;
  }
}

TEST_F(AudioPlayerTest, PauseFadesOutOverFourAndAHalfSecondsThenPausesSilently) {
  player->Initialize(song, "song", 92);
  engine::Engine::Advance(0.2f, 0.05f);
  player->Pause();
  engine::Engine::Advance(4.0f, 0.05f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_GT(source->Volume(), 0.0f);
  // Brings the fade to 4.55 s, just past its 4.5 s length; at 4.0 s the song was still audible.
  engine::Engine::Advance(0.55f, 0.05f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_EQ(source->Volume(), 0.0f);

  const float pausedAt = player->CurrentTime();
  player->Play();
  // 0.1 s of fade in leaves about 0.05 s of playing. The tolerance below allows one frame either
  // way.
  engine::Engine::Advance(0.15f, 0.05f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(source->Volume(), 0.75f);
  EXPECT_NEAR(player->CurrentTime(), pausedAt + 0.05f, 0.051f);
}

TEST_F(AudioPlayerTest, PlayImmediateDuringAFadeOutKeepsTheFadeWhichStillPauses) {
  player->Initialize(song, "song", 92);
  engine::Engine::Advance(0.2f, 0.05f);
  player->Pause();
  engine::Engine::Advance(2.0f, 0.05f);
  player->PlayImmediate();
  EXPECT_TRUE(player->IsPlaying());
  const float fading = source->Volume();
  EXPECT_GT(fading, 0.0f);
  EXPECT_LT(fading, 0.75f);
  // The fade has now run 2.0 + 2.6 = 4.6 s, so it reaches its end and pauses the song despite the
  // call to play.
  engine::Engine::Advance(2.6f, 0.05f);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioPlayerTest, PauseImmediateAndPlayImmediateHoldThePositionAndTheVolume) {
  player->Initialize(song, "song", 92);
  engine::Engine::Advance(1.0f, 0.05f);
  player->PauseImmediate();
  const float at = player->CurrentTime();
  engine::Engine::Advance(1.0f, 0.05f);
  EXPECT_EQ(player->CurrentTime(), at);
  player->PlayImmediate();
  engine::Engine::Advance(0.5f, 0.05f);
  EXPECT_NEAR(player->CurrentTime(), at + 0.5f, 1e-4f);
  EXPECT_EQ(source->Volume(), 0.75f);
}

TEST_F(AudioPlayerTest, ANewSongIsNotPausedByThePreviousSongsFadeOut) {
  player->Initialize(song, "first", 92);
  engine::Engine::Advance(0.5f, 0.05f);
  player->Pause();
  engine::Engine::Advance(1.0f, 0.05f);
  player->Initialize(song, "again", 92);
  // The old fade had 3.5 s left, so 5 s would show a late pause. The new song restarts from zero
  // and loses 0.1 s to its fade in, giving 4.9 s.
  engine::Engine::Advance(5.0f, 0.05f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(source->Volume(), 0.75f);
  EXPECT_NEAR(player->CurrentTime(), 4.9f, 0.051f);
}

TEST_F(AudioPlayerTest, SetTimeBeyondTheClipLeavesThePositionAlone) {
  player->Initialize(song, "song", 92);
  engine::Engine::Advance(0.5f, 0.05f);
  player->SetTime(10.0f);
  EXPECT_NEAR(player->CurrentTime(), 10.0f, 1e-4f);
  // The clip lasts 45 s, so 46 is ignored rather than cut to the end.
  player->SetTime(46.0f);
  EXPECT_NEAR(player->CurrentTime(), 10.0f, 1e-4f);
}

TEST_F(AudioPlayerTest, TheTrackControlBusDrivesThePlayerUntilItIsDisposed) {
  auto& bus = EventHolder<AudioPlayerEvents>::Dispatcher();
  bus.Broadcast(AudioPlayerEvents::AudioClipChosen, song, std::string("bus song"), 100);
  EXPECT_EQ(player->DisplayName(), "bus song");
  // Lets the fade in finish, so the time change below acts on a song that is already playing.
  engine::Engine::Advance(0.2f, 0.05f);
  bus.Broadcast(AudioPlayerEvents::AudioClipPlayTimeChanged, 3.0f);
  EXPECT_NEAR(player->CurrentTime(), 3.0f, 1e-4f);

  player->Dispose();
  events.clear();
  bus.Broadcast(AudioPlayerEvents::AudioClipPlayTimeChanged, 8.0f);
  engine::Engine::Advance(0.2f, 0.05f);
  // From 3.0 s, 0.2 s of frames could reach 3.2 at most, so a value under 4 shows that the jump to
  // 8 was not taken.
  EXPECT_LT(player->CurrentTime(), 4.0f);
  EXPECT_TRUE(events.empty());
}

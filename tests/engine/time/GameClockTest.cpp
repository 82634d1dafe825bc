#include "engine/time/GameClock.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

TEST(GameClockTest, ARealTimeMomentMapsIntoTheFrameItCameIn) {
  Engine::Tick(0.1f);
  Time::SetTimeScale(0.5f);
  Engine::Tick(0.2f);
  // The frame spans real 0.1..0.3 and game 0.1..0.2.
  struct Case {
    double real;
    double game;
  };
  for (const Case& c : {Case{0.2, 0.15}, Case{0.3, 0.2}, Case{0.05, 0.1}, Case{0.9, 0.2}}) {
    EXPECT_NEAR(GameClock::AtRealTime(c.real), c.game, 1e-6) << "real " << c.real;
  }
  {
    const GameClock::Instant touched(0.125);
    EXPECT_DOUBLE_EQ(GameClock::Now(), 0.125);
    {
      const GameClock::Instant inner(0.13);
      EXPECT_DOUBLE_EQ(GameClock::Now(), 0.13);
    }
    EXPECT_DOUBLE_EQ(GameClock::Now(), 0.125);
  }
  EXPECT_DOUBLE_EQ(GameClock::Now(), Time::TimeSinceStart());
}

// A song on the device clock whose device runs `pace` times the frame clock, followed from its
// start; `stall` seconds of sound are lost once (the device ran dry) after two seconds.
class FollowedSong {
public:
  explicit FollowedSong(double pace) : pace(pace) {
    source = GameObject::Create("Song")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("song", 48000 * 30, 1, 48000));
    AudioSystem::SetClock(AudioClock::Device);
    source->Play();
    GameClock::Follow(source, Time::TimeSinceStart());
  }

  // One 60 fps frame: what the device played meanwhile, then the tick; returns the game step.
  double Frame(double heardJump = 0.0) {
    const double before = Time::TimeSinceStart();
    const int frames = static_cast<int>(std::lround((1.0 / 60.0 * pace + heardJump) * 48000.0 + carry));
    carry += (1.0 / 60.0 * pace + heardJump) * 48000.0 - frames;
    std::vector<float> mix(static_cast<std::size_t>(std::max(frames, 1)));
    AudioSystem::Mix(mix.data(), frames, 1, 48000);
    Engine::Tick(1.0f / 60.0f);
    return Time::TimeSinceStart() - before;
  }

  AudioSource* source = nullptr;

private:
  double pace = 1.0;
  double carry = 0.0;
};

TEST(GameClockTest, FollowsASongThatRunsFastOrSlowAndSlewsOverAGap) {
  for (double pace : {1.03, 0.97}) {
    SCOPED_TRACE(pace);
    FollowedSong song(pace);
    for (int i = 0; i < 180; ++i) {
      song.Frame();
    }
    EXPECT_LT(std::abs(GameClock::Drift()), 0.001) << "no lasting gap from the device's pace";
    // The song jumps 85 ms ahead (the device played on while the loop stood still): the markers
    // catch up smoothly, never faster than the slew allows, and settle again.
    double largest = 0.0;
    song.Frame(0.085);
    for (int i = 0; i < 120; ++i) {
      largest = std::max(largest, song.Frame());
    }
    EXPECT_LE(largest, (1.0 + 2.0 * GameClock::MaxSlew) / 60.0);
    EXPECT_LT(std::abs(GameClock::Drift()), 0.002);
    Object::Destroy(song.source->gameObject());
    Engine::Tick(0.0f);
  }
}

TEST(GameClockTest, TheFrameClockRulesHeadlessPausedOrUnfollowed) {
  FollowedSong song(1.05);
  AudioSystem::SetClock(AudioClock::FrameLoop);
  EXPECT_NEAR(song.Frame(), 1.0 / 60.0, 1e-6) << "headless";
  AudioSystem::SetClock(AudioClock::Device);
  song.source->Pause();
  EXPECT_NEAR(song.Frame(0.5), 1.0 / 60.0, 1e-6) << "paused song";
  song.source->UnPause();
  GameClock::StopFollowing(song.source);
  EXPECT_NEAR(song.Frame(0.5), 1.0 / 60.0, 1e-6) << "not followed";
  EXPECT_EQ(GameClock::Drift(), 0.0);
}

} // namespace
} // namespace engine

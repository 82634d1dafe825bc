/*
 * Checks how a source's position follows the engine's frames through play, pause, delay, looping,
 * clip changes and switching off. Most tests use silent clips, since only the clock matters to
 * them, and read GetTime after ticks of known length. The position runs on real time, so the
 * game's time scale does not touch it. The last test uses a real tone to check the spectrum.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;

namespace {

AudioSource* MakeSource(float clipSeconds, bool loop = false) {
  auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetClip(AudioClip::CreateSilent("song", clipSeconds));
  source->SetLoop(loop);
  return source;
}

// Starts playback from inside a frame, as game code does.
class PlayOnFirstUpdate : public Component {
public:
  AudioSource* source = nullptr;

protected:
  void Update() override {
    // Looks at the source on each Update and would start it again if it ended. The test's clip
    // lasts ten seconds and runs for far less, so Play happens once.
    if (source != nullptr && !source->IsPlaying()) {
      source->Play();
    }
  }
};

} // namespace

TEST(AudioSource, PositionFollowsRealTimeAndKeepsGoingAtTimeScaleZero) {
  AudioSource* source = MakeSource(10.0f);
  source->Play();
  Engine::Tick(0.5f);
  EXPECT_NEAR(source->GetTime(), 0.5f, 1e-5f);

  // Music has to go on while the game is halted, so this tick still adds its full 0.25.
  Time::SetTimeScale(0.0f);
  Engine::Tick(0.25f);
  EXPECT_NEAR(source->GetTime(), 0.75f, 1e-5f);
  EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioSource, AStartInsideAFrameCountsFromTheNextFrame) {
  AudioSource* source = MakeSource(10.0f);
  source->gameObject()->AddComponent<PlayOnFirstUpdate>()->source = source;
  Engine::Tick(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  // Play came in the middle of the 0.5 tick. Counting that frame would put the song half a second
  // ahead of its start, so only the next tick moves it.
  EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
  Engine::Tick(0.25f);
  EXPECT_NEAR(source->GetTime(), 0.25f, 1e-5f);
}

TEST(AudioSource, AtTheClipsEndALoopingSourceWrapsAndAnyOtherStopsAndRewinds) {
  struct Case {
    bool loop;
    float time;
    bool playing;
  };
  for (const Case& c : {Case{true, 0.25f, true}, Case{false, 0.0f, false}}) {
    SCOPED_TRACE(c.loop ? "loop" : "once");
    AudioSource* source = MakeSource(1.0f, c.loop);
    source->Play();
    // 1.25 s on a clip of 1 s: the looping source wraps to 0.25, the other stops and goes back to
    // 0.
    Engine::Advance(1.25f, 0.25f);
    EXPECT_NEAR(source->GetTime(), c.time, 1e-5f);
    EXPECT_EQ(source->IsPlaying(), c.playing);
  }
}

TEST(AudioSource, PauseHoldsThePositionAndBothUnPauseAndPlayResume) {
  AudioSource* source = MakeSource(10.0f);
  source->Play();
  Engine::Tick(1.0f);
  source->Pause();
  // A paused source does not count as playing, so callers have to ask IsPaused to tell it from a
  // stopped one.
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  Engine::Tick(1.0f);
  EXPECT_NEAR(source->GetTime(), 1.0f, 1e-5f);

  source->UnPause();
  Engine::Tick(0.5f);
  EXPECT_NEAR(source->GetTime(), 1.5f, 1e-5f);

  source->Pause();
  // After Pause, Play goes on from 1.5 and does not rewind, unlike the call on a playing source
  // further down.
  source->Play();
  Engine::Tick(0.5f);
  EXPECT_NEAR(source->GetTime(), 2.0f, 1e-5f);

  // Play on a playing source starts over; Stop rewinds.
  source->Play();
  EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
  Engine::Tick(0.5f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

TEST(AudioSource, PlayDelayedWaitsThenStartsWithTheRemainder) {
  AudioSource* source = MakeSource(10.0f);
  source->PlayDelayed(0.5f);
  // The source counts as playing during the delay, although its position stays at 0.
  EXPECT_TRUE(source->IsPlaying());
  Engine::Tick(0.25f);
  EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
  // The ticks add up to 0.75. The delay takes 0.5 of that and the remaining 0.25 is played, so a
  // late frame does not shift the song.
  Engine::Tick(0.5f);
  EXPECT_NEAR(source->GetTime(), 0.25f, 1e-5f);
}

TEST(AudioSource, SetTimeOutsideTheClipIsRefusedAndANewClipStopsPlayback) {
  LogCapture capture;
  AudioSource* source = MakeSource(2.0f);
  source->SetTime(1.5f);
  // Both this value and the negative one lie outside the 2 s clip. Each is dropped with a warning
  // and the position stays at 1.5; it is not clamped to an end.
  source->SetTime(2.5f);
  source->SetTime(-1.0f);
  EXPECT_FLOAT_EQ(source->GetTime(), 1.5f);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);

  // A stopped source starts from the position it was given.
  source->Play();
  Engine::Tick(0.25f);
  EXPECT_NEAR(source->GetTime(), 1.75f, 1e-5f);

  source->SetClip(AudioClip::CreateSilent("other", 3.0f));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

TEST(AudioSource, WithoutAClipPlayIsRefusedAndTimeIsZero) {
  LogCapture capture;
  auto* source = GameObject::Create("Empty")->AddComponent<AudioSource>();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "AudioSource.Play: 'Empty' has no clip"));
}

TEST(AudioSource, DisablingStopsAndEnablingPlaysWhenPlayOnAwakeIsSet) {
  AudioSource* source = MakeSource(10.0f);
  source->SetPlayOnAwake(true);
  source->Play();
  Engine::Tick(1.0f);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  // Switching on begins a new playback. The second played before the object went off is not kept.
  EXPECT_FLOAT_EQ(source->GetTime(), 0.0f);
}

TEST(AudioSource, SpectrumPeaksAtTheTonesBinAndIsZeroWhenSilentOrMisused) {
  constexpr int rate = 44100;
  constexpr int bins = 512;
  // A tone right on bin 20 of a 1024-point transform.
  const double frequency = 20.0 * rate / (2.0 * bins);
  auto clip = AudioClip::Create("tone", rate, 1, rate);
  std::vector<float> samples(rate);
  for (int i = 0; i < rate; ++i) {
    samples[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * i / rate));
  }
  clip->SetData(samples);

  auto* source = GameObject::Create("Eq")->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(0.5f);
  // Filled with ones, so a zero found later must have been written by the call.
  std::vector<float> spectrum(bins, 1.0f);

  source->GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
  EXPECT_EQ(spectrum[20], 0.0f) << "not playing: no spectrum";

  source->Play();
  // 0.1 s is 4410 samples, which puts the playhead well inside the tone with more than 1024
  // samples on either side.
  Engine::Tick(0.1f);
  source->GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris);
  std::size_t peak = 0;
  for (std::size_t k = 1; k < spectrum.size(); ++k) {
    if (spectrum[k] > spectrum[peak]) {
      peak = k;
    }
  }
  EXPECT_EQ(peak, 20u);
  source->GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
  // A full-scale sine reads as its amplitude times the source's volume: 1.0 x 0.5.
  EXPECT_NEAR(spectrum[20], 0.5f, 0.01f);
  EXPECT_LT(spectrum[100], 0.01f);

  LogCapture capture;
  // Two misuses, a buffer of 100 values and channel 1 of a mono clip. Each logs an error and
  // clears the buffer, so a caller never goes on with old values.
  std::vector<float> odd(100, 1.0f);
  source->GetSpectrumData(odd, 0, FFTWindow::Rectangular);
  EXPECT_EQ(odd[0], 0.0f);
  source->GetSpectrumData(spectrum, 1, FFTWindow::Rectangular);
  EXPECT_EQ(spectrum[20], 0.0f);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);

  source->SetClip(AudioClip::CreateSilent("silent", 2.0f));
  // Needed again because setting a clip stops playback, and a stopped source would give zeros for
  // that reason alone.
  source->Play();
  Engine::Tick(0.5f);
  std::vector<float> stereo(bins, 1.0f);
  source->GetSpectrumData(stereo, 0, FFTWindow::BlackmanHarris);
  EXPECT_EQ(stereo[0], 0.0f);
  EXPECT_EQ(stereo[bins - 1], 0.0f);
}

// The battle song on SDL's dummy audio device, through the front end's frame loop in real time:
// once the song plays, game time (what the markers and the dispatcher count) must follow the song
// as the player hears it. After stalls of the loop and a battle pause, and with a device whose
// clock runs 1% fast or slow, the gap between them settles within 2 ms.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/music/AudioPlayer.h"
#include "frontend/sdl/FrameLoop.h"
#include "frontend/sdl/SdlFrontend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What happens to the loop at a moment of real time since the song started.
struct Disturbance {
  double at = 0.0;
  // A frame that takes this long (a stall), or with `pause`, a battle pause of this length.
  int milliseconds = 0;
  bool pause = false;
};

// Starts the song, runs the disturbances and measures, each frame, game time against the song as
// heard: the song's position minus the output latency, from the moment it was due to start.
class MusicClockScript : public engine::Component {
public:
  Marivel::AudioPlayer* player = nullptr;
  engine::AudioSource* source = nullptr;
  std::vector<Disturbance> disturbances;
  double runSeconds = 0.0;
  std::atomic<bool>* stop = nullptr;
  // Per disturbance (and for the run before the first): the gaps in the last half second before
  // the next one, in seconds.
  std::vector<std::vector<double>> settledGaps;

protected:
  void Update() override {
    if (!started) {
      started = true;
      songDue = engine::Time::TimeSinceStart() + Marivel::AudioPlayer::FADE_IN_TIME;
      player->Initialize(clip, "Clock test", 120);
      return;
    }
    if (!source->IsPlaying() && !paused) {
      return;
    }
    const auto now = Clock::now();
    if (!playing) {
      playing = true;
      songStart = now;
      settledGaps.assign(disturbances.size() + 1, {});
    }
    const double real = std::chrono::duration<double>(now - songStart).count();
    if (paused && real >= resumeAt) {
      paused = false;
      engine::Time::SetTimeScale(1.0f);
      player->PlayImmediate();
    }
    const double nextAt = next < disturbances.size() ? disturbances[next].at : runSeconds;
    if (!paused && real >= nextAt - 0.5 && real < nextAt) {
      const double heard = source->GetTime() - engine::AudioSystem::OutputLatency();
      settledGaps[next].push_back(engine::Time::TimeSinceStart() - (songDue + heard));
    }
    if (real >= runSeconds) {
      stop->store(true);
      return;
    }
    if (next < disturbances.size() && real >= disturbances[next].at) {
      const Disturbance& d = disturbances[next++];
      if (d.pause) {
        paused = true;
        resumeAt = real + d.milliseconds / 1000.0;
        player->PauseImmediate();
        engine::Time::SetTimeScale(0.0f);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(d.milliseconds));
      }
    }
  }

private:
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Create("song", 48000 * 60, 2, 48000);
  bool started = false;
  bool playing = false;
  bool paused = false;
  double resumeAt = 0.0;
  double songDue = 0.0;
  std::size_t next = 0;
  Clock::time_point songStart{};
};

struct Scenario {
  int deviceRate = frontend::sdl::AudioOutput::SampleRate;
  std::vector<Disturbance> disturbances;
  double seconds = 0.0;
};

// At the true rate every disturbance in turn, each given three seconds to settle (the song's
// first moments four, since the clock has not yet learnt the device's pace); a device 1% fast or
// slow runs undisturbed for as long as a loaded machine needs to learn its pace.
Scenario ScenarioFor(int deviceRate) {
  if (deviceRate == frontend::sdl::AudioOutput::SampleRate) {
    return {deviceRate, {{4.0, 50}, {7.0, 80}, {10.0, 200}, {13.0, 500}, {16.0, 500, true}}, 19.0};
  }
  return {deviceRate, {}, 10.0};
}

class MusicClock : public testing::TestWithParam<int> {
protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

TEST_P(MusicClock, SettlesOnTheHeardSong) {
  const Scenario run = ScenarioFor(GetParam());
  frontend::sdl::FrontendSettings settings;
  settings.WindowWidth = 320;
  settings.WindowHeight = 180;
  settings.AudioDeviceRate = run.deviceRate;
  auto window = frontend::sdl::SdlFrontend::Open(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->HasAudio());

  engine::GameObject* stage = engine::GameObject::Create("Stage");
  auto* source = stage->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  Marivel::AudioPlayer player(source);
  auto* script = stage->AddComponent<MusicClockScript>();
  std::atomic<bool> stop{false};
  script->player = &player;
  script->source = source;
  script->disturbances = run.disturbances;
  script->runSeconds = run.seconds;
  script->stop = &stop;

  frontend::sdl::FrameLoopSettings loop;
  loop.StopFlag = &stop;
  loop.StopAfterSeconds = run.seconds + 10.0;
  ASSERT_EQ(frontend::sdl::FrameLoop::Run(window.get(), loop), 0);
  player.Dispose();

  ASSERT_EQ(script->settledGaps.size(), run.disturbances.size() + 1);
  for (std::size_t i = 0; i < script->settledGaps.size(); ++i) {
    const auto& gaps = script->settledGaps[i];
    ASSERT_FALSE(gaps.empty()) << "no frame measured after disturbance " << i;
    double mean = 0.0;
    double worst = 0.0;
    for (double gap : gaps) {
      mean += gap / static_cast<double>(gaps.size());
      worst = std::max(worst, std::abs(gap));
    }
    const std::string after = i == 0 ? "before any stall"
                                     : (run.disturbances[i - 1].pause ? "after a pause of " : "after a stall of ") +
                                           std::to_string(run.disturbances[i - 1].milliseconds) + " ms";
    EXPECT_LE(std::abs(mean), 0.002) << "mean gap " << mean * 1000.0 << " ms " << after << " (device at "
                                     << run.deviceRate << " Hz)";
    // Single frames see the device in whole buffers, and a loaded machine delays some by a few
    // more; the clock rides through that. What must hold is the mean above: no lasting gap.
    EXPECT_LE(worst, 0.002 + 4.0 * 256.0 / 48000.0) << after << " (device at " << run.deviceRate << " Hz)";
  }
  engine::Object::Destroy(stage);
}

INSTANTIATE_TEST_SUITE_P(Device, MusicClock, testing::Values(48000, 48480, 47520),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

} // namespace

// The battle clock's two figures.
//  - Judgement error: shipped level 0 danced through the real HUD by a finger whose touches come
//    at random moments inside frames (30, 60 and 144 fps), each with its own event time; the
//    error is the reported ratio against the true one, times the life time (goal: within 1 ms).
//  - Output latency: a song fed to the audio device (SDL's choice; the dummy driver without
//    one) by a 60 fps loop; the latency is the device buffer in play plus what is queued, sampled
//    before and after each frame's top-up (goal: mean 20 ms or less).
#include "tests/game/support/FingerDance.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticResets.h"
#include "frontend/sdl/AudioOutput.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

void BM_JudgementError(benchmark::State& state) {
  const int fps = static_cast<int>(state.range(0));
  engine::StaticResets::RunAll();
  engine::Debug::SetStderrEcho(std::getenv("MARIVEL_BENCH_LOG") != nullptr);
  Marivel::Soak::HeadlessBattle game;
  game.Prepare(Marivel::Soak::ShippedLevel0(), Marivel::Soak::ShippedQTERoot(), 1);
  double sum = 0.0;
  double worst = 0.0;
  int presses = 0;
  unsigned seed = 1;
  for (auto _ : state) {
    if (!game.Start()) {
      state.SkipWithError("the battle never started");
      break;
    }
    Marivel::Soak::FingerDance finger(game, fps, seed++);
    if (!finger.Run()) {
      state.SkipWithError("the level never ended");
      break;
    }
    for (const auto& press : finger.Presses()) {
      if (press.expectMiss || press.reported < 0.0f) {
        continue;
      }
      sum += press.errorSeconds;
      worst = std::max(worst, std::abs(press.errorSeconds));
      ++presses;
    }
    game.Leave();
  }
  if (presses > 0) {
    state.counters["mean_error_ms"] = sum / presses * 1e3;
    state.counters["worst_error_ms"] = worst * 1e3;
    state.counters["presses"] = presses;
  }
  engine::StaticResets::RunAll();
}
BENCHMARK(BM_JudgementError)->Arg(30)->Arg(60)->Arg(144)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_OutputLatency(benchmark::State& state) {
  engine::StaticResets::RunAll();
  frontend::sdl::AudioOutput output;
  // Without a sound card, SDL's dummy driver (it takes the sound at the device's pace).
  if (!output.Open()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (!output.IsOpen() && !output.Open()) {
    state.SkipWithError("no audio device");
    return;
  }
  engine::GameObject* stage = engine::GameObject::Create("Stage");
  auto* source = stage->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::Create("song", 48000 * 30, 2, 48000));
  source->Play();
  using Clock = std::chrono::steady_clock;
  constexpr auto frame = std::chrono::microseconds(1000000 / 60);
  std::vector<double> samples;
  for (auto _ : state) {
    auto last = Clock::now();
    for (int i = 0; i < 600; ++i) {
      const auto start = Clock::now();
      const float delta = std::chrono::duration<float>(start - last).count();
      last = start;
      samples.push_back(output.LatencySeconds());
      output.Feed(delta);
      samples.push_back(output.LatencySeconds());
      std::this_thread::sleep_until(start + frame);
    }
  }
  std::sort(samples.begin(), samples.end());
  double mean = 0.0;
  for (double s : samples) {
    mean += s / static_cast<double>(samples.size());
  }
  state.counters["latency_ms"] = mean * 1e3;
  state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)] * 1e3;
  state.counters["buffer_ms"] = output.BufferFrames() * 1e3 / frontend::sdl::AudioOutput::SampleRate;
  state.counters["underruns"] = static_cast<double>(output.Underruns());
  output.Close();
  engine::Object::Destroy(stage);
  engine::StaticResets::RunAll();
}
BENCHMARK(BM_OutputLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();

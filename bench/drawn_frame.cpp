// One drawn battle frame (goal: median 16 ms or less, a 60 Hz frame, on the software renderer):
// the headless battle of battle_frame (the local player and three bots, four dancers, the real
// HUD and markers) on the lit stage, with the front end drawing every frame into an offscreen
// 1920 × 1080 window. Each iteration dances ten seconds at 120 Hz from the first local event; each
// frame is timed from the game's tick to the drawn picture. The figures are per frame.
#include "frontend/sdl/SdlFrontend.h"
#include "tests/game/soak/HeadlessBattle.h"

#include "engine/core/StaticResets.h"

#include "bench/FrameTimes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void BM_DrawnBattleFrame(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::StaticResets::RunAll();
  engine::Debug::SetStderrEcho(std::getenv("MARIVEL_BENCH_LOG") != nullptr);
  frontend::sdl::FrontendSettings settings;
  settings.WindowWidth = 1920;
  settings.WindowHeight = 1080;
  settings.Audio = frontend::sdl::AudioMode::Silent;
  auto window = frontend::sdl::SdlFrontend::Open(settings);
  if (window == nullptr) {
    state.SkipWithError("no offscreen window");
    return;
  }
  window->SetVSync(frontend::sdl::VSync::Off);
  const fs::path qteRoot = fs::temp_directory_path() / ("marivel-bench-drawn-" + std::to_string(::getpid()));
  Marivel::Soak::HeadlessBattle game;
  game.Prepare(Marivel::Soak::WriteLongBubbleLevel(qteRoot, 300), qteRoot, 3);
  constexpr float step = 1.0f / 120.0f;

  std::vector<double> all;
  for (auto _ : state) {
    if (!game.Start()) {
      state.SkipWithError("the battle never started");
      break;
    }
    if (!game.RunUntil([&] { return game.DanceStarted(); }, step, 30.0f)) {
      state.SkipWithError("no local event came");
      break;
    }
    std::vector<double> frames;
    constexpr int FRAMES = 1200;
    while (!game.LevelCompleted() && static_cast<int>(frames.size()) < FRAMES) {
      const auto started = Clock::now();
      game.Frame(step);
      window->Render();
      frames.push_back(std::chrono::duration<double>(Clock::now() - started).count());
    }
    if (frames.empty()) {
      state.SkipWithError("no frame was danced");
      break;
    }
    Marivel::Bench::SetMedianIterationTime(state, frames);
    all.insert(all.end(), frames.begin(), frames.end());
    game.Leave();
  }
  Marivel::Bench::ReportFrameTimes(state, all);
  if (!all.empty()) {
    state.counters["drawn"] = static_cast<double>(window->DrawnCount());
  }
  window.reset();
  engine::StaticResets::RunAll();
  fs::remove_all(qteRoot);
}
BENCHMARK(BM_DrawnBattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
BENCHMARK_MAIN();

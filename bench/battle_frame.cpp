// One frame of a headless battle (goal: median 0.08 ms or less, 1% of a 120 Hz frame): the local
// player (scripted through the event controllers) and three bots on a 300-event Bubble level,
// with the real HUD, markers, dancers and camera director. Each benchmark iteration is a whole
// dance at 120 Hz; only the frames of the dance are timed (from the first local event to the
// level's completion), set-up and tear-down are not. The figures are per frame.
#include "tests/game/soak/HeadlessBattle.h"

#include "engine/core/StaticResets.h"

#include "bench/FrameTimes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void BM_BattleFrame(benchmark::State& state) {
  engine::StaticResets::RunAll();
  engine::Debug::SetStderrEcho(std::getenv("MARIVEL_BENCH_LOG") != nullptr);
  const fs::path qteRoot = fs::temp_directory_path() / ("marivel-bench-battle-" + std::to_string(::getpid()));
  Marivel::Soak::HeadlessBattle game;
  game.Prepare(Marivel::Soak::WriteLongBubbleLevel(qteRoot, 300), qteRoot, 3);
  constexpr float step = 1.0f / 120.0f;

  std::vector<double> frames;
  frames.reserve(60000);
  std::vector<double> all;
  std::size_t events = 0;
  for (auto _ : state) {
    if (!game.Start()) {
      state.SkipWithError("the battle never started");
      break;
    }
    events = game.battle->GetEventsDispatcher()->Events().size();
    // The intro and the level panel, untimed, up to the first local event.
    if (!game.RunUntil([&] { return game.DanceStarted(); }, step, 30.0f)) {
      state.SkipWithError("no local event came");
      break;
    }
    frames.clear();
    const auto limit = Clock::now() + std::chrono::minutes(5);
    while (!game.LevelCompleted() && Clock::now() < limit) {
      const auto started = Clock::now();
      game.Frame(step);
      frames.push_back(std::chrono::duration<double>(Clock::now() - started).count());
    }
    if (!game.LevelCompleted()) {
      state.SkipWithError("the level never ended");
      break;
    }
    Marivel::Bench::SetMedianIterationTime(state, frames);
    all.insert(all.end(), frames.begin(), frames.end());
    game.RunUntil([&] { return game.refresh->pending.size() == 2; }, step, 2.0f);
    game.Leave();
  }
  Marivel::Bench::ReportFrameTimes(state, all);
  if (!all.empty()) {
    state.counters["events"] = static_cast<double>(events);
    state.counters["answered"] = game.answers;
  }
  engine::StaticResets::RunAll();
  fs::remove_all(qteRoot);
}
BENCHMARK(BM_BattleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

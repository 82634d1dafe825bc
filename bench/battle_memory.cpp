// Peak memory of a whole headless battle (goal: 64 MB or less): the process's high-water mark
// of resident memory (VmHWM) after one battle on the 300-event Bubble level against three bots,
// from loading the game-installer scene to the tear-down, with the real HUD, markers, dancers and
// camera director. The figure is for the whole process, so it includes the program itself;
// "before_MB" is the mark before the battle was loaded.
#include "tests/game/soak/HeadlessBattle.h"

#include "engine/core/StaticResets.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void BM_BattlePeakMemory(benchmark::State& state) {
  engine::StaticResets::RunAll();
  engine::Debug::SetStderrEcho(std::getenv("MARIVEL_BENCH_LOG") != nullptr);
  const fs::path qteRoot = fs::temp_directory_path() / ("marivel-bench-memory-" + std::to_string(::getpid()));
  const double before = static_cast<double>(Marivel::Soak::StatusKilobytes("VmHWM")) / 1024.0;
  for (auto _ : state) {
    Marivel::Soak::HeadlessBattle game;
    game.Prepare(Marivel::Soak::WriteLongBubbleLevel(qteRoot, 300), qteRoot, 3);
    if (!game.Start()) {
      state.SkipWithError("the battle never started");
      break;
    }
    if (!game.RunUntil([&] { return game.LevelCompleted(); }, 1.0f / 120.0f, 400.0f)) {
      state.SkipWithError("the level never ended");
      break;
    }
    game.RunUntil([&] { return game.refresh->pending.size() == 2; }, 1.0f / 120.0f, 2.0f);
    game.Leave();
    state.counters["answered"] = game.answers;
    engine::StaticResets::RunAll();
  }
  state.counters["before_MB"] = before;
  state.counters["peak_MB"] = static_cast<double>(Marivel::Soak::StatusKilobytes("VmHWM")) / 1024.0;
  fs::remove_all(qteRoot);
}
// One battle: the high-water mark is the process's, so further iterations could only repeat it.
BENCHMARK(BM_BattlePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();

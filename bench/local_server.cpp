// "completeLevel" on the local server, each call its own transaction on a database file, as the
// game's completion of a level does (goal: 2,000 or more a second, 99th percentile 2 ms or less).
#include "engine/core/Debug.h"
#include "platform/playfab/local/LocalServer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using platform::playfab::BackendRequest;
using platform::playfab::LocalServer;

// Nearest-rank percentile: the rank is rounded to a whole index, with no interpolation. Ten values
// at 0.50 give 0.5 * 9 + 0.5 = 5, the sixth smallest; at 0.99 they give 9.41, cut to 9, the
// largest. The vector is taken by value, so sorting leaves the caller's samples in the order they
// were measured.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// The library may call this function several times while it looks for an iteration count that
// fills the minimum time. Each call therefore sets up its own folder, server, account and sample
// list, and the counters describe that call only.
void BM_CompleteLevelOnFileDatabase(benchmark::State& state) {
  engine::Debug::SetStderrEcho(false);
  const auto folder = std::filesystem::temp_directory_path() / ("marivel-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<double> milliseconds;
  {
    // The server lives in this inner block so that it is destroyed before the folder holding its
    // database file is removed below.
    platform::playfab::LocalServerSettings settings;
    settings.DatabasePath = (folder / "server.db").string();
    settings.ContentDirectory = std::string(MARIVEL_SOURCE_DIR) + "/content/backend";
    settings.RandomSeed = 7;
    LocalServer server(settings);
    // The folder was just emptied, so the player does not exist yet and the login has to ask for
    // the account to be created.
    const auto login =
        server.Handle(BackendRequest{"LoginWithCustomID", "", {{"CustomId", "bench-player"}, {"CreateAccount", true}}});
    if (login.Error) {
      state.SkipWithError(("login failed: " + login.Error->ErrorMessage).c_str());
      return;
    }
    const std::string ticket = login.Result.at("SessionTicket").get<std::string>();
    // Two ratings in turn: the same completion twice in a row would be answered as a replay
    // without touching the tables.
    const nlohmann::json calls[] = {
        {{"FunctionName", "completeLevel"},
         {"FunctionParameter", {{"LevelId", 0}, {"Rating", "A"}, {"GameMode", "Story"}}}},
        {{"FunctionName", "completeLevel"},
         {"FunctionParameter", {{"LevelId", 0}, {"Rating", "S"}, {"GameMode", "Story"}}}},
    };
    std::size_t turn = 0;
    // Room for 100,000 samples up front keeps vector growth out of the loop, whose whole body
    // counts towards the library's own time.
    milliseconds.reserve(100000);
    for (auto _ : state) {
      // Built before the clock is read, so copying the JSON is left out of the percentiles, though
      // not out of the library's time per iteration.
      const BackendRequest request{"ExecuteCloudScript", ticket, calls[turn++ % 2]};
      const auto started = std::chrono::steady_clock::now();
      const auto answer = server.Handle(request);
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
      if (answer.Error) {
        state.SkipWithError(("completeLevel failed: " + answer.Error->ErrorMessage).c_str());
        break;
      }
      benchmark::DoNotOptimize(answer);
    }
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
  state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
  state.counters["max_ms"] = Percentile(milliseconds, 1.0);
  // Share of calls strictly above 2 ms: 3 slow calls out of 400 give 0.75. The empty case is
  // handled apart because it would divide by zero.
  state.counters["over_2ms_pct"] = milliseconds.empty()
                                       ? 0.0
                                       : 100.0 *
                                             static_cast<double>(std::count_if(milliseconds.begin(), milliseconds.end(),
                                                                               [](double ms) { return ms > 2.0; })) /
                                             static_cast<double>(milliseconds.size());
}
BENCHMARK(BM_CompleteLevelOnFileDatabase)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();

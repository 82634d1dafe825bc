// Reading a 2,000-event QTE file, as a level start does (goal: 2 ms or less).
#include "battle/qte/QTEFileReader.h"
#include "engine/core/Debug.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr int EventCount = 2000;

// A shipped level's events, repeated after one another until there are 2,000 of them: the keys,
// values and layout the level tools write, at the length of a long song.
std::string LongQteFile() {
  const std::string path =
      std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Title_Data/QTE/Levels/HipHop_Reflect_Medium_4.json";
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  const auto shipped = nlohmann::ordered_json::parse(text.str());
  const auto& events = shipped.at("Events");
  double length = 0.0;
  for (const auto& e : events) {
    length = std::max(length, e.at("SpawnDelay").get<double>() + e.at("LifeTime").get<double>());
  }
  nlohmann::ordered_json out = {{"Events", nlohmann::ordered_json::array()}};
  for (int i = 0; i < EventCount; ++i) {
    const int round = i / static_cast<int>(events.size());
    auto e = events[static_cast<std::size_t>(i) % events.size()];
    e["SpawnDelay"] = e["SpawnDelay"].get<double>() + round * length;
    std::string id = "e";
    id += std::to_string(i);
    e["EventId"] = id;
    out["Events"].push_back(std::move(e));
  }
  return out.dump(1);
}

void BM_ReadQteFile2000Events(benchmark::State& state) {
  engine::Debug::SetStderrEcho(false);
  const std::string text = LongQteFile();
  for (auto _ : state) {
    auto result = Marivel::QTEFileReader::Read(text, "bench");
    if (result.Events.size() != EventCount) {
      state.SkipWithError(("read " + std::to_string(result.Events.size()) + " events: " + result.Error).c_str());
      break;
    }
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.counters["events"] = EventCount;
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_ReadQteFile2000Events)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();

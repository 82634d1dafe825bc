// Start-up from the ApplicationInstaller scene to the first scene of the game, against the local
// backend on a database file (goal: 200 ms or less). Frames are run back to back at 60 Hz game
// time, so the designed waits of the title (its fades) cost only their frames, not their
// seconds: what is measured is the work and the backend.
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "game/startup/StartupComposition.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;

// Everything put back and registered as the game's main does, with stand-ins for the menus'
// scenes that, like a ready scene, lower the curtain once built.
// Returns when the composition began, the start of the measured time: opening (and on a first
// run seeding) the backend's database is part of every start.
std::chrono::steady_clock::time_point Prepare(std::string& entered, const fs::path& home) {
  engine::StaticResets::RunAll();
  const auto started = std::chrono::steady_clock::now();
  // The player's data folder, as the game's main makes it before the backend opens its file there.
  fs::create_directories(home / "marivel");
  engine::Debug::SetStderrEcho(std::getenv("MARIVEL_BENCH_LOG") != nullptr);
  engine::Application::SetDebugBuild(true);
  Marivel::Game::StartupComposition::Register();
  Marivel::Application::ApplicationConstants::SetVintaroRoot(std::string("file://") + MARIVEL_SOURCE_DIR + "/content");
  engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
  for (const char* name : {"CharacterCreationMenu", "MainMenu", "GameInstaller"}) {
    const std::string scene = name;
    engine::SceneManager::RegisterScene(scene, [&entered, scene](engine::Scene&) {
      entered = scene;
      if (ContainerManager::Contains<Marivel::Application::ISceneLoadingView>()) {
        ContainerManager::Get<Marivel::Application::ISceneLoadingView>()->Hide();
      }
    });
  }
  return started;
}

// Frames until a first scene is entered; false when none is within 20 s. The downloads are read
// on a worker thread, so the frames go on while it works.
bool RunToFirstScene(const std::string& entered) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  engine::SceneManager::LoadScene("ApplicationInstaller");
  while (entered.empty() && std::chrono::steady_clock::now() < limit) {
    engine::HeadlessDriver::Frames(1);
  }
  return !entered.empty();
}

// `returning`: the profile and the backend database are kept from an earlier start.
void StartUp(benchmark::State& state, bool returning) {
  const fs::path home = fs::temp_directory_path() / ("marivel-bench-startup-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  std::string entered;
  if (returning) {
    Prepare(entered, home);
    if (!RunToFirstScene(entered)) {
      state.SkipWithError("the first start reached no scene");
      return;
    }
  }
  for (auto _ : state) {
    if (!returning) {
      fs::remove_all(home);
      fs::create_directories(home);
    }
    entered.clear();
    const auto started = Prepare(entered, home);
    const bool reached = RunToFirstScene(entered);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (!reached) {
      state.SkipWithError("start-up reached no scene");
      break;
    }
  }
  state.SetLabel(entered);
  engine::StaticResets::RunAll();
  fs::remove_all(home);
}

void BM_StartUpFirstRun(benchmark::State& state) { StartUp(state, false); }
void BM_StartUpReturningPlayer(benchmark::State& state) { StartUp(state, true); }
BENCHMARK(BM_StartUpFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpReturningPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();

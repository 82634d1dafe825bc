// marivel: the game on the desktop. Opens the window (or runs headless), starts the game's
// composition in its first scene and runs the frame loop until the player quits.

#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "frontend/sdl/FrameLoop.h"
#include "frontend/sdl/LaunchOptions.h"
#include "frontend/sdl/SdlFrontend.h"
#include "game/startup/StartupComposition.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using frontend::sdl::LaunchOptions;
using frontend::sdl::LaunchOptionsParser;

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested.store(true); }

fs::path ShippedFolder(std::string_view name) {
#ifdef MARIVEL_SOURCE_DIR
  fs::path shipped = fs::path(MARIVEL_SOURCE_DIR) / name;
  std::error_code error;
  if (fs::is_directory(shipped, error)) {
    return shipped;
  }
#endif
  return fs::path(name);
}

// The data folder exists (made when missing) and is a folder; false with a message otherwise.
bool PrepareDataFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) {
    std::cerr << "marivel: the data folder cannot be used: " << folder.string() << "\n";
    return false;
  }
  return true;
}

const char* LevelName(engine::LogLevel level) {
  switch (level) {
  case engine::LogLevel::Warning:
    return "Warning";
  case engine::LogLevel::Error:
    return "Error";
  default:
    return "Info";
  }
}

} // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const frontend::sdl::LaunchOptionsResult parsed = LaunchOptionsParser::Parse(arguments);
  if (!parsed.Options) {
    std::cerr << "marivel: " << parsed.Error << "\n" << LaunchOptionsParser::Usage("marivel");
    return 2;
  }
  const LaunchOptions& options = *parsed.Options;
  if (options.ShowHelp) {
    std::cout << LaunchOptionsParser::Usage("marivel");
    return 0;
  }

  // Preferences, the backend's database and the log live in the data folder, so that players
  // and tests can keep separate profiles.
  const fs::path dataDir = options.DataDir.empty() ? engine::PlayerPrefs::DefaultDataFolder() : options.DataDir;
  if (!PrepareDataFolder(dataDir)) {
    return 2;
  }
  engine::PlayerPrefs::SetDataFolder(dataDir);
  auto logFile = std::make_shared<std::ofstream>(dataDir / "marivel.log", std::ios::trunc);
  if (*logFile) {
    engine::Debug::AddSink([logFile](const engine::LogEntry& entry) {
      *logFile << '[' << LevelName(entry.level) << "] " << entry.text << '\n';
      logFile->flush();
    });
  } else {
    std::cerr << "marivel: no log file in " << dataDir.string() << ", logging to the terminal only\n";
  }

  // Content: the folder given, else the shipped one (unless the deployment names its own root).
  if (!options.ContentDir.empty() || std::getenv("VINTARO_ROOT") == nullptr) {
    const fs::path content = options.ContentDir.empty() ? ShippedFolder("content") : options.ContentDir;
    std::error_code error;
    if (!fs::is_directory(content, error)) {
      std::cerr << "marivel: the content folder does not exist: " << content.string() << "\n";
      return 2;
    }
    const fs::path absolute = fs::absolute(content, error);
    Marivel::Application::ApplicationConstants::SetVintaroRoot("file://" +
                                                              (error ? content : absolute).generic_string());
  }
  {
    std::error_code error;
    if (!fs::is_directory(engine::AssetRoot::Get(), error)) {
      engine::AssetRoot::Set(ShippedFolder("assets"));
    }
  }

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  std::unique_ptr<frontend::sdl::SdlFrontend> window;
  if (options.Mode == frontend::sdl::WindowMode::Window) {
    window = frontend::sdl::SdlFrontend::Open(frontend::sdl::FrontendSettings{});
    if (window == nullptr) {
      if (options.Screenshot) {
        std::cerr << "marivel: no display for --screenshot (SDL_VIDEODRIVER=offscreen works without one)\n";
        return 1;
      }
      std::cerr << "marivel: no display, running headless\n";
    }
  }

  Marivel::Game::StartupComposition::Register();
  engine::SceneManager::LoadScene(Common::EnumName(Marivel::Application::ApplicationScenes::ApplicationInstaller));

  frontend::sdl::FrameLoopSettings loop;
  // A screenshot is of a moment of game time, reached as fast as the machine allows.
  loop.FramePacing = options.Screenshot ? frontend::sdl::Pacing::FixedStep : frontend::sdl::Pacing::RealTime;
  loop.StopAfterSeconds = options.AfterSeconds;
  loop.Screenshot = options.Screenshot;
  loop.StopFlag = &stopRequested;
  const int exitCode = frontend::sdl::FrameLoop::Run(window.get(), loop);
  window.reset();
  // Take the game down in layer order (upper layers first) while every registry still exists,
  // instead of leaving it to the unordered destruction of statics at exit.
  engine::StaticResets::RunAll();
  return exitCode;
}

// marivel: the game on the desktop. Opens the window (or runs headless), starts the game's
// composition in its first scene and runs the frame loop until the player quits. With --level it
// goes from start-up straight into that level's battle (danced by the game with --autoplay) and,
// headless or on autoplay, ends with the battle's result.

#include "app/LevelRun.h"
#include "app/ProgressReport.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/application/install/LoadingFailure.h"
#include "foundation/common/EnumNames.h"
#include "frontend/sdl/FrameLoop.h"
#include "frontend/sdl/LaunchOptions.h"
#include "frontend/sdl/SdlFrontend.h"
#include "platform/http/UrlEncoding.h"
#include "game/startup/StartupComposition.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using frontend::sdl::LaunchOptions;
using frontend::sdl::LaunchOptionsParser;

std::atomic<bool> stopRequested{false};

// Game time a level run may take to reach its result before it counts as failed: far longer than
// any level, short enough that a stuck battle ends a scripted run.
constexpr double LevelRunTimeLimitSeconds = 900.0;
// Start-up alone takes seconds; a report that has not come by then will not come.
constexpr double ProgressTimeLimitSeconds = 120.0;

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
  case engine::LogLevel::Warning: return "Warning";
  case engine::LogLevel::Error: return "Error";
  default: return "Info";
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
    Marivel::Application::ApplicationConstants::SetVintaroRoot(
        platform::http::UrlEncoding::FileUrl((error ? content : absolute).lexically_normal()));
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

  // Headless nobody sees a score screen, and autoplay is a scripted run: both end with the result.
  const bool headless = window == nullptr;
  const bool endsWithResult = options.Level && (headless || options.Autoplay);
  if (options.Level) {
    Marivel::App::LevelRunSettings run;
    run.LevelId = *options.Level;
    run.Autoplay = options.Autoplay;
    run.Report =
        endsWithResult ? Marivel::App::ResultReport::PrintAndExit : Marivel::App::ResultReport::KeepScoreScreen;
    run.FastForward = headless;
    frontend::sdl::SdlFrontend* shown = window.get();
    // There is no menu to go back to from the score screen: Escape (or closing) ends the game.
    Marivel::App::LevelRun::Install(run, [shown] {
      if (shown != nullptr) {
        shown->SetQuitOnEscape(true);
      }
    });
  } else if (options.PrintProgress) {
    Marivel::App::ProgressReport::Install();
  }
  // Without a window, or on a scripted run, nobody answers the popup of a load that failed: the
  // run ends on it, with its reason on stderr (the game's log is off in release builds).
  std::optional<std::string> loadFailure;
  if (headless || endsWithResult || options.PrintProgress) {
    Marivel::Application::Install::LoadingFailure::OnReported().Add([&loadFailure](const std::string& reason) {
      if (!loadFailure) {
        loadFailure = reason;
        engine::Application::Quit();
      }
    });
  }
  engine::SceneManager::LoadScene(Common::EnumName(Marivel::Application::ApplicationScenes::ApplicationInstaller));

  frontend::sdl::FrameLoopSettings loop;
  // A screenshot is of a moment of game time, reached as fast as the machine allows; so is a
  // level run without a window.
  const bool fixedStep = options.Screenshot || (options.Level && headless);
  loop.FramePacing = fixedStep ? frontend::sdl::Pacing::FixedStep : frontend::sdl::Pacing::RealTime;
  loop.StopAfterSeconds = options.AfterSeconds;
  if (endsWithResult && !loop.StopAfterSeconds) {
    loop.StopAfterSeconds = LevelRunTimeLimitSeconds;
  }
  if (options.PrintProgress && !loop.StopAfterSeconds) {
    loop.StopAfterSeconds = ProgressTimeLimitSeconds;
  }
  loop.Screenshot = options.Screenshot;
  loop.StopFlag = &stopRequested;
  int exitCode = frontend::sdl::FrameLoop::Run(window.get(), loop);
  window.reset();

  if (loadFailure && exitCode == 0) {
    std::cerr << "marivel: " << *loadFailure << "\n";
    exitCode = 1;
  } else if (endsWithResult && exitCode == 0) {
    if (const std::optional<int> outcome = Marivel::App::LevelRun::ExitCode()) {
      exitCode = *outcome;
      if (exitCode != 0) {
        std::cerr << "marivel: level " << *options.Level << ": " << Marivel::App::LevelRun::FailureMessage() << "\n";
      }
    } else if (stopRequested.load()) {
      std::cerr << "marivel: stopped before the battle of level " << *options.Level << " reached its result\n";
      exitCode = 1;
    } else {
      std::cerr << "marivel: the battle of level " << *options.Level << " did not reach its result within "
                << *loop.StopAfterSeconds << " s of game time (see marivel.log in " << dataDir.string() << ")\n";
      exitCode = 1;
    }
  } else if (options.PrintProgress && exitCode == 0) {
    const std::optional<int> outcome = Marivel::App::ProgressReport::ExitCode();
    if (!outcome) {
      std::cerr << "marivel: start-up did not end, no progress to print (see marivel.log in " << dataDir.string()
                << ")\n";
    }
    exitCode = outcome.value_or(1);
  }
  // Take the game down in layer order (upper layers first) while every registry still exists,
  // instead of leaving it to the unordered destruction of statics at exit.
  engine::StaticResets::RunAll();
  return exitCode;
}

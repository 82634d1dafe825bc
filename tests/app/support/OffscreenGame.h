#pragma once

#include "engine/assets/AssetRoot.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/application/ApplicationConstants.h"
#include "frontend/sdl/SdlFrontend.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Marivel::Testing {

// Whether a start begins on an empty data folder or on what an earlier start left there.
enum class DataFolder { Fresh, Kept };

// The game as the binary starts it, on SDL's offscreen driver: the data folder (emptied first
// unless kept), the shipped content and assets, the system language, and a silent window of the
// given size (nullptr when it cannot be opened). The caller registers the composition and loads
// the first scene.
inline std::unique_ptr<frontend::sdl::SdlFrontend> OpenOffscreenGame(const std::filesystem::path& dataDir, int width,
                                                                     int height, engine::SystemLanguage language,
                                                                     DataFolder folder = DataFolder::Fresh) {
  namespace fs = std::filesystem;
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::error_code ignored;
  if (folder == DataFolder::Fresh) {
    fs::remove_all(dataDir, ignored);
  }
  fs::create_directories(dataDir);
  engine::PlayerPrefs::SetDataFolder(dataDir);
  Marivel::Application::ApplicationConstants::SetVintaroRoot(std::string("file://") + MARIVEL_SOURCE_DIR + "/content");
  engine::AssetRoot::Set(fs::path(MARIVEL_SOURCE_DIR) / "assets");
  engine::Application::SetSystemLanguage(language);
  frontend::sdl::FrontendSettings settings;
  settings.WindowWidth = width;
  settings.WindowHeight = height;
  settings.Audio = frontend::sdl::AudioMode::Silent;
  return frontend::sdl::SdlFrontend::Open(settings);
}

// One frame as the game's frame loop runs it, without drawing: events, the game, the audio.
inline void RunGameFrame(frontend::sdl::SdlFrontend& window, float step) {
  window.PumpEvents();
  engine::Engine::Tick(step);
  window.AfterTick(step);
}

} // namespace Marivel::Testing

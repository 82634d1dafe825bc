#pragma once

#include "battle/manager/BattleManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundsPlayer.h"
#include "frontend/sdl/SdlFrontend.h"
#include "game/startup/StartupComposition.h"
#include "tests/app/support/LoadedScenes.h"
#include "tests/app/support/OffscreenGame.h"
#include "tests/app/support/TourCamera.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <unistd.h>

namespace Marivel::Testing {

// The whole of a file, empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The shipped texts of the language (content/QV_Localization), as the login hands them over.
inline void UseShippedTexts(engine::SystemLanguage language) {
  const char* sheet = language == engine::SystemLanguage::Russian ? "Russian.tsv" : "English.tsv";
  Localization::LocalizationManager::SetLocalizationFileData(
      ReadFile(std::filesystem::path(MARIVEL_SOURCE_DIR) / "content" / "QV_Localization" / sheet));
}

// Whether the tour waits for the worker threads (files, the backend) after every frame or only
// while no battle runs, so that a danced song keeps its pace.
enum class FramePause { Always, OutsideBattles };

// How a tour runs the game: the game time of a frame, the real time left to the worker threads
// after it, and how many frames RunUntil waits when not told.
struct TourPace {
  float step = 1.0f / 30.0f;
  std::chrono::microseconds pause{1000};
  int patience = 900;
  FramePause where = FramePause::Always;
};

// A screen tour: the game's window on SDL's offscreen driver over a data folder of its own, the
// camera that writes <build>/tour/<en|ru>/<pictures>-<screen>.png, the frame loop and the start-up
// stopped where the tour needs it. Base is the test type (testing::Test or a TestWithParam).
template <typename Base = testing::Test>
class TourFixture : public Base {
protected:
  // The window of `width` x `height` in `language`, on a fresh data folder.
  void Open(const std::string& pictures, engine::SystemLanguage language, int width, int height,
            TourPace tourPace = {}) {
    prefix = pictures;
    pace = tourPace;
    dataDir = std::filesystem::temp_directory_path() / ("marivel-" + pictures + "-tour-" + std::to_string(::getpid()));
    window = OpenOffscreenGame(dataDir, width, height, language);
    ASSERT_NE(window, nullptr);
    camera = std::make_unique<TourCamera>(*window, language);
  }
  // At the language's tour size: English 1920x1080, Russian 1280x720.
  void Open(const std::string& pictures, engine::SystemLanguage language, TourPace tourPace = {}) {
    const bool english = language == engine::SystemLanguage::English;
    Open(pictures, language, english ? 1920 : 1280, english ? 1080 : 720, tourPace);
  }

  // Starts the game as the binary does; `takeOver` (called once the composition is registered)
  // installs what replaces the first menu after the login.
  void StartUp(const std::function<void()>& takeOver = {}) {
    Game::StartupComposition::Register();
    if (takeOver) {
      takeOver();
    }
    engine::SceneManager::LoadScene("ApplicationInstaller");
  }
  // Starts the game and stops start-up once logged in (`startedUp`), before the first menu would
  // replace the scene under the tour.
  void StartUpToLogIn() {
    StartUp([this] { Game::StartupComposition::SetRequestedScene([this] { return startedUp = true; }); });
  }
  // Open, then start-up until logged in with the game's services up.
  void LogIn(const std::string& pictures, engine::SystemLanguage language, int width, int height,
             TourPace tourPace = {}) {
    ASSERT_NO_FATAL_FAILURE(Open(pictures, language, width, height, tourPace));
    StartUpToLogIn();
    ASSERT_TRUE(
        RunUntil([this] { return startedUp && Common::Container::ContainerManager::Contains<SoundsPlayer>(); }, 3000))
        << "start-up did not log in";
  }

  void TearDown() override {
    camera.reset();
    window.reset();
    if (resets == StaticsReset::AtTearDown) {
      engine::StaticResets::RunAll();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  // One frame as the game's loop runs it (without drawing), then the pause of the tour's pace.
  virtual void Frame() {
    RunGameFrame(*window, pace.step);
    if (pace.pause.count() > 0 &&
        (pace.where == FramePause::Always || Common::Container::ContainerManager::Find<BattleManager>() == nullptr)) {
      std::this_thread::sleep_for(pace.pause);
    }
  }
  // Frames until `done`, at most `frames` of them (the pace's patience when not told).
  bool RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) {
        return true;
      }
      Frame();
    }
    return done();
  }
  bool RunUntil(const std::function<bool()>& done) { return RunUntil(done, pace.patience); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Frame();
    }
  }
  // Long enough for tiles and icons to fade in and popups to show (one frame late).
  void Wait(int frames = 20) { Frames(frames); }

  // Writes <pictures>-<screen>.png; the findings name the screen.
  void Capture(const std::string& screen) { ASSERT_TRUE(camera->Capture(screen, prefix + "-" + screen)); }

  // A press of the mouse on the target, which nothing may cover, and the frames it takes to answer.
  void Click(engine::Component* target) {
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(engine::HeadlessDriver::Click(target->gameObject()))
        << target->gameObject()->GetName() << " is covered";
    Frames(3);
  }

  static std::shared_ptr<DialogManager> Dialogs() { return Common::Container::ContainerManager::Find<DialogManager>(); }
  // The open dialog of its type, or null.
  template <typename T>
  static T* Dialog() {
    const auto dialogs = Dialogs();
    return dialogs != nullptr ? dialogs->GetDialog<T>() : nullptr;
  }
  static std::shared_ptr<Application::ApplicationManager> App() {
    return Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  }
  static std::string Scene() { return engine::SceneManager::GetActiveScene().Name(); }
  // The first component of its type in the loaded scenes, inactive ones included.
  template <typename T>
  static T* Find() {
    return FindInLoadedScenes<T>(engine::IncludeInactive::Yes);
  }

  // Whether the statics go back to their first state before the data folder is removed, or only
  // when the test ends (after the fixture's own members are gone).
  enum class StaticsReset { AtTestEnd, AtTearDown };
  StaticsReset resets = StaticsReset::AtTestEnd;

  std::filesystem::path dataDir;
  std::unique_ptr<frontend::sdl::SdlFrontend> window;
  std::unique_ptr<TourCamera> camera;
  TourPace pace;
  std::string prefix;
  // Set by the start-up StartUpToLogIn stops.
  bool startedUp = false;
};

} // namespace Marivel::Testing

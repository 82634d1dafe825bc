#pragma once

// The game started as the binary starts it, logged in to its local backend on a fresh data
// folder (a new account: 500 SC, 50 HC), with a server clock the test moves. The economy screens
// then open over it as the menus open them.

#include "backend/user/PlayFabUserManager.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/sound/SoundsPlayer.h"
#include "game/startup/StartupComposition.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace economytest {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;

class EconomyWorld : public testing::Test {
protected:
  void SetUp() override {
    dataDir = fs::path(testing::TempDir()) /
              ("economy-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    engine::Application::SetDebugBuild(DebugBuild());
    engine::PlayerPrefs::SetDataFolder(dataDir);
    engine::AssetRoot::Set(fs::path(MARIVEL_SOURCE_DIR) / "assets");
    Marivel::Application::ApplicationConstants::SetVintaroRoot(std::string("file://") + MARIVEL_SOURCE_DIR +
                                                               "/content");
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    auto settings = Marivel::Game::StartupComposition::DefaultBackendSettings();
    settings.Clock = [this] { return clockMs; };
    Marivel::Game::StartupComposition::SetBackendSettings(settings);
    Marivel::Game::StartupComposition::Register();
    // Start-up stops once logged in instead of going on to the first menu, which would replace
    // the scene the tests build their screens in.
    Marivel::Game::StartupComposition::SetRequestedScene([this] { return loggedIn = true; });
    engine::SceneManager::LoadScene("ApplicationInstaller");
    ASSERT_TRUE(RunUntil([this] { return loggedIn && ContainerManager::Contains<Marivel::SoundsPlayer>(); }, 3000))
        << "the login never ended";
    ASSERT_NE(Account(), nullptr);
  }

  void TearDown() override {
    engine::StaticResets::RunAll();
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  virtual bool DebugBuild() const { return true; }

  bool loggedIn = false;

  // Frames (files and the backend answer on worker threads) until `done`; false when it never came.
  template <typename Done>
  static bool RunUntil(Done done, int maxFrames = 600) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      engine::HeadlessDriver::Frames(1, 1.0f / 30.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // A few frames for answers already on their way.
  static void Settle(int frames = 20) {
    RunUntil([] { return false; }, frames);
  }

  static std::shared_ptr<Marivel::PlayerAccount> Account() { return Marivel::PlayFabUserManager::Account(); }
  static std::shared_ptr<Marivel::DialogManager> Dialogs() { return ContainerManager::Find<Marivel::DialogManager>(); }
  static platform::playfab::LocalServer& Server() { return *Marivel::Game::StartupComposition::LocalBackend(); }
  static int Balance(const char* code) {
    const auto* currency = Account()->GetCurrencyByPlayFabName(code);
    return currency != nullptr ? currency->Value : -1;
  }
  // Asks the backend for the balances again and waits for them.
  static void Refresh() {
    bool done = false;
    Marivel::PlayFabUserManager::RefreshInventoryAndCurrencies([&] { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }));
  }

  fs::path dataDir;
  std::int64_t clockMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
};

} // namespace economytest

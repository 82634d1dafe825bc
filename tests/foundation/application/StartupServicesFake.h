/*
 * Lets a test steer the start-up sequence through callbacks it assigns. Most overrides forward to
 * a public function field and check it first, because calling an empty std::function throws. The
 * analytics backend and the local notification planner have no field: they are null for each test
 * that uses this class.
 */
#pragma once

#include "foundation/application/install/IStartupServices.h"

#include <functional>
#include <memory>
#include <string>

namespace apptest {

// Start-up services a test fills in one by one; one left empty answers nothing (no account, no
// login state, no tutorial done), and an empty download answers at once.
class StartupServicesFake final : public Marivel::Application::Install::IStartupServices {
public:
  using Installer = Marivel::Application::Install::IApplicationInstaller;

  std::function<std::shared_ptr<Marivel::Application::IPlayerAccount>(const std::string&)> createPlayerAccount;
  std::function<void(engine::GameObject*)> registerTutorialManager;
  std::function<bool(int)> isTutorialCompleted;
  std::function<std::shared_ptr<Common::FSM::IState>(Installer&)> createLogInState;
  std::function<void(std::function<void()>)> downloadLocalizationFile;
  std::function<Marivel::QTEType(int)> levelQTEType;
  std::function<void()> loadFirstLevel;
  std::function<bool()> loadRequestedScene;

  std::shared_ptr<Marivel::Application::IPlayerAccount> CreatePlayerAccount(const std::string& name) override {
    return createPlayerAccount ? createPlayerAccount(name) : nullptr;
  }
  void RegisterTutorialManager(engine::GameObject* view) override {
    if (registerTutorialManager) registerTutorialManager(view);
  }
  // The check on the field comes first, so with nothing assigned each tutorial counts as not
  // completed.
  bool IsTutorialCompleted(int id) override { return isTutorialCompleted && isTutorialCompleted(id); }
  std::shared_ptr<Common::FSM::IState> CreateLogInState(Installer& installer) override {
    return createLogInState ? createLogInState(installer) : nullptr;
  }
  // An assigned function takes over the callback and has to call it itself; by keeping it, a test
  // can hold the download open and finish it later. Without one the callback runs before this
  // method returns, and an empty callback is skipped.
  void DownloadLocalizationFile(std::function<void()> callback) override {
    if (downloadLocalizationFile) {
      downloadLocalizationFile(std::move(callback));
    } else if (callback) {
      callback();
    }
  }
  std::shared_ptr<Marivel::Analytics::IAnalyticsBackend> CreateAnalyticsBackend() override { return nullptr; }
  std::shared_ptr<Marivel::Application::ILocalNotificationPlanner> CreateLocalNotificationPlanner() override {
    return nullptr;
  }
  // With no function assigned, each level id gives Bubble.
  Marivel::QTEType LevelQTEType(int id) override { return levelQTEType ? levelQTEType(id) : Marivel::QTEType::Bubble; }
  void LoadFirstLevel() override {
    if (loadFirstLevel) loadFirstLevel();
  }
  // False is the answer when nothing is assigned.
  bool LoadRequestedScene() override { return loadRequestedScene && loadRequestedScene(); }
};

} // namespace apptest

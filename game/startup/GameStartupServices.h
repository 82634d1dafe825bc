#pragma once

#include "foundation/application/install/IStartupServices.h"
#include "progression/backend/IAccountBackend.h"

#include <functional>
#include <memory>

namespace Marivel::Game {

// Start-up's services in the game: the local account over the game's account backend, the
// tutorial manager, the login state, the content downloads, the backend's analytics and the
// levels database.
class GameStartupServices final : public Application::Install::IStartupServices {
public:
  explicit GameStartupServices(std::shared_ptr<IAccountBackend> accountBackend)
      : accountBackend(std::move(accountBackend)) {}

  std::shared_ptr<Application::IPlayerAccount> CreatePlayerAccount(const std::string& playerName) override;
  void RegisterTutorialManager(engine::GameObject* tutorialView) override;
  bool IsTutorialCompleted(int tutorialId) override;
  std::shared_ptr<Common::FSM::IState>
  CreateLogInState(Application::Install::IApplicationInstaller& installer) override;
  void DownloadLocalizationFile(std::function<void()> callback) override;
  std::shared_ptr<Analytics::IAnalyticsBackend> CreateAnalyticsBackend() override;
  std::shared_ptr<Application::ILocalNotificationPlanner> CreateLocalNotificationPlanner() override;
  QTEType LevelQTEType(int levelId) override;
  void LoadFirstLevel() override;
  bool LoadRequestedScene() override { return requestedScene && requestedScene(); }

  // The scene the command line asked for (StartupComposition::SetRequestedScene).
  void SetRequestedScene(std::function<bool()> loadRequestedScene) { requestedScene = std::move(loadRequestedScene); }

private:
  std::shared_ptr<IAccountBackend> accountBackend;
  std::function<bool()> requestedScene;
};

} // namespace Marivel::Game

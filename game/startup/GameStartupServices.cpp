/*
 * Connects start-up to the concrete account, tutorial, login, analytics and level classes, which
 * it creates or calls on request. The tutorial manager is shared through the ContainerManager:
 * RegisterTutorialManager puts it there and IsTutorialCompleted looks it up again, so registration
 * has to come first for completed tutorials to be recognised.
 */
#include "game/startup/GameStartupServices.h"

#include "backend/cloudscript/CloudScriptAnalyticsBackend.h"
#include "backend/content/PlayFabContentManager.h"
#include "backend/login/LogInToPlayFabState.h"
#include "backend/notifications/PushNotificationsManager.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "game/startup/StartupComposition.h"
#include "hud/tutorial/TutorialManager.h"
#include "hud/tutorial/TutorialView.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/levels/GameLevel.h"

#include <string>

namespace Marivel::Game {

using Common::Container::ContainerManager;

std::shared_ptr<Application::IPlayerAccount> GameStartupServices::CreatePlayerAccount(const std::string& playerName) {
  auto account = std::make_shared<Marivel::PlayerAccount>(playerName);
  // Each account made here shares the one backend given to the constructor.
  account->SetBackend(accountBackend);
  return account;
}

void GameStartupServices::RegisterTutorialManager(engine::GameObject* tutorialView) {
  // A null object gives a null view, and the manager is still registered with it, so completion
  // can be asked for without an overlay.
  auto* view = tutorialView != nullptr ? tutorialView->GetComponent<GUI::Tutorial::TutorialView>() : nullptr;
  ContainerManager::AddOrReplace<Tutorial::TutorialManager>(std::make_shared<Tutorial::TutorialManager>(view));
}

bool GameStartupServices::IsTutorialCompleted(int tutorialId) {
  const auto tutorials = ContainerManager::Find<Tutorial::TutorialManager>();
  // Until a manager is registered, every tutorial counts as not completed.
  return tutorials != nullptr && tutorials->IsCompleted(tutorialId);
}

std::shared_ptr<Common::FSM::IState>
GameStartupServices::CreateLogInState(Application::Install::IApplicationInstaller& installer) {
  return std::make_shared<LogInToPlayFabState>(installer);
}

void GameStartupServices::DownloadLocalizationFile(std::function<void()> callback) {
  PlayFabContentManager::DownloadLocalizationFile(std::move(callback));
}

std::shared_ptr<Analytics::IAnalyticsBackend> GameStartupServices::CreateAnalyticsBackend() {
  return std::make_shared<CloudScriptAnalyticsBackend>();
}

std::shared_ptr<Application::ILocalNotificationPlanner> GameStartupServices::CreateLocalNotificationPlanner() {
  return std::make_shared<PushNotificationsManager>();
}

QTEType GameStartupServices::LevelQTEType(int levelId) {
  // The levels database is asked first, so an id found in both databases takes its type from
  // there. For example, an id found only among the tutorial levels gets that level's type, and an
  // id found in neither gets the warning and Bubble.
  if (const auto level = LevelsDatabase::GetLevelById(levelId)) {
    return level->QTEType;
  }
  // A tutorial level stands in for a family's first level: its markers are its own family's.
  if (const auto tutorial = TutorialLevelsDatabase::GetLevelById(levelId)) {
    return tutorial->QTEType;
  }
  engine::Debug::LogWarning("No level " + std::to_string(levelId) +
                            " in the levels database; its markers count as Bubble");
  // The caller always gets a usable type, so an unknown level does not stop it.
  return QTEType::Bubble;
}

// Goes back to StartupComposition, the class that creates this object, which passes the call on to
// the character creation menu.
void GameStartupServices::LoadFirstLevel() { StartupComposition::LoadFirstLevel(); }

} // namespace Marivel::Game

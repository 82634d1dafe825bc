#pragma once

#include "foundation/analytics/IAnalyticsBackend.h"
#include "foundation/application/ILocalNotificationPlanner.h"
#include "foundation/application/IPlayerAccount.h"
#include "foundation/fsm/IState.h"
#include "foundation/tables/QTEType.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace Marivel::Application::Install {

class IApplicationInstaller;

// What start-up needs of the layers above the foundation (account, tutorials, backend,
// character creation). The game's composition fills it in before the first scene loads; an
// empty entry is logged as an error where start-up needs it.
struct StartupServices {
  // A new local account with this name, no sex and no language yet.
  std::function<std::shared_ptr<IPlayerAccount>(const std::string& playerName)> CreatePlayerAccount;
  // Makes the tutorial manager over the first scene's overlay and registers it (add or replace).
  std::function<void(engine::GameObject* tutorialView)> RegisterTutorialManager;
  // Whether a tutorial step is completed (pending or committed).
  std::function<bool(int tutorialId)> IsTutorialCompleted;
  // The executor of the login state.
  std::function<std::shared_ptr<Common::FSM::IState>(IApplicationInstaller& installer)> CreateLogInState;
  // Downloads the localization file of the current language; the callback runs whether or not
  // a file arrived.
  std::function<void(std::function<void()> callback)> DownloadLocalizationFile;
  // Where analytics events go ("logEvent"); empty or null, events are made but not sent.
  std::function<std::shared_ptr<Analytics::IAnalyticsBackend>()> CreateAnalyticsBackend;
  // The notification service that plans the local notifications of a pause.
  std::function<std::shared_ptr<ILocalNotificationPlanner>()> CreateLocalNotificationPlanner;
  // The marker family of a level in the levels database (ApplicationManager::GetQTEType).
  std::function<QTEType(int levelId)> LevelQTEType;
  // Sets up the first story level and loads the game scene (character creation's rule).
  std::function<void()> LoadFirstLevel;
  // A scene the command line asked for in place of the first menu (a level to dance straight
  // away): answers true when it took over. It runs before the character-creation check, so such
  // a run skips character creation; the account itself is left as it is.
  std::function<bool()> LoadRequestedScene;
};

} // namespace Marivel::Application::Install

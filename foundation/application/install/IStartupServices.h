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
// character creation). The game composition hands one in before the first scene loads
// (ApplicationInstaller::SetStartupServices); without one, start-up logs an error at each step
// that needs it.
class IStartupServices {
public:
  virtual ~IStartupServices() = default;

  // A new local account with this name, no sex and no language yet.
  virtual std::shared_ptr<IPlayerAccount> CreatePlayerAccount(const std::string& playerName) = 0;
  // Makes the tutorial manager over the first scene's overlay and registers it (add or replace).
  virtual void RegisterTutorialManager(engine::GameObject* tutorialView) = 0;
  // Whether a tutorial step is completed (pending or committed).
  virtual bool IsTutorialCompleted(int tutorialId) = 0;
  // The executor of the login state.
  virtual std::shared_ptr<Common::FSM::IState> CreateLogInState(IApplicationInstaller& installer) = 0;
  // Downloads the localization file of the current language; the callback runs whether or not
  // a file arrived.
  virtual void DownloadLocalizationFile(std::function<void()> callback) = 0;
  // Where analytics events go ("logEvent"); null: events are made but not sent.
  virtual std::shared_ptr<Analytics::IAnalyticsBackend> CreateAnalyticsBackend() = 0;
  // The notification service that plans the local notifications of a pause.
  virtual std::shared_ptr<ILocalNotificationPlanner> CreateLocalNotificationPlanner() = 0;
  // The marker family of a level in the levels database (ApplicationManager::GetQTEType).
  virtual QTEType LevelQTEType(int levelId) = 0;
  // Sets up the first story level and loads the game scene (character creation's rule).
  virtual void LoadFirstLevel() = 0;
  // A scene the command line asked for in place of the first menu (a level to dance straight
  // away): answers true when it took over. It runs before the character-creation check, so such
  // a run skips character creation; the account itself is left as it is.
  virtual bool LoadRequestedScene() = 0;
};

} // namespace Marivel::Application::Install

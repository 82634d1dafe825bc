#include "foundation/application/install/ApplicationInstaller.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ApplicationSoundsSettings.h"
#include "foundation/application/install/IChatView.h"
#include "foundation/application/install/states/CreateApplicationManagerState.h"
#include "foundation/application/install/states/CreatePlayerAccountState.h"
#include "foundation/application/install/states/ShowTitleImageState.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundsPlayer.h"

namespace Marivel::Application::Install {
namespace {

using States::ApplicationInstallerStates;

StartupServices& ServicesSlot() {
  static StartupServices services;
  return services;
}

const bool registered = engine::StaticResets::Register("ApplicationInstaller.StartupServices",
                                                       [] { ServicesSlot() = StartupServices{}; });

// The tutorial step that ends the first story level; until it is done the game starts there.
constexpr int FirstLevelTutorialId = 21;

} // namespace

void ApplicationInstaller::SetStartupServices(StartupServices services) { ServicesSlot() = std::move(services); }
const StartupServices& ApplicationInstaller::Services() { return ServicesSlot(); }

ISceneLoadingView* ApplicationInstaller::LoadingScreen() const {
  return dynamic_cast<ISceneLoadingView*>(loadingScreen.Get());
}

void ApplicationInstaller::Awake() {
  engine::Engine::SetNeverSleep(true);
  engine::Engine::SetRunInBackground(true);
  engine::Engine::SetTargetFrameRate(3000);

  auto createPlayerAccountState = std::make_shared<States::CreatePlayerAccountState>(*this);
  auto createApplicationManagerState = std::make_shared<States::CreateApplicationManagerState>(*this);
  auto showTitleImageState = std::make_shared<States::ShowTitleImageState>(*this);
  std::shared_ptr<Common::FSM::IState> logInState;
  if (const auto& create = Services().CreateLogInState) {
    logInState = create(*this);
  }
  if (logInState == nullptr) {
    engine::Debug::LogError("ApplicationInstaller: no login state is wired in; start-up stops after the title image");
  }

  Common::FSM::TransitionRules<ApplicationInstallerStates> rules{
      {ApplicationInstallerStates::None, ApplicationInstallerStates::CreatePlayerAccountState},
      {ApplicationInstallerStates::CreatePlayerAccountState, ApplicationInstallerStates::CreateApplicationManagerState},
      {ApplicationInstallerStates::CreateApplicationManagerState, ApplicationInstallerStates::ShowTitleImageState},
      {ApplicationInstallerStates::ShowTitleImageState, ApplicationInstallerStates::LogInToPlayFab},
  };
  applicationInstallerFSM = std::make_shared<StateMachine>(std::move(rules));
  applicationInstallerFSM->AddListener(createPlayerAccountState, ApplicationInstallerStates::CreatePlayerAccountState);
  applicationInstallerFSM->AddListener(createApplicationManagerState, ApplicationInstallerStates::CreateApplicationManagerState);
  applicationInstallerFSM->AddListener(showTitleImageState, ApplicationInstallerStates::ShowTitleImageState);
  if (logInState != nullptr) {
    applicationInstallerFSM->AddListener(logInState, ApplicationInstallerStates::LogInToPlayFab);
  }
  applicationInstallerFSM->Fire(ApplicationInstallerStates::CreatePlayerAccountState);
}

void ApplicationInstaller::OnPlayerAccountCreated(std::shared_ptr<IPlayerAccount> account) {
  playerAccount = std::move(account);
  if (applicationInstallerFSM) {
    applicationInstallerFSM->Fire(ApplicationInstallerStates::CreateApplicationManagerState);
  }
}

void ApplicationInstaller::OnApplicationManagerCreated() {
  if (applicationInstallerFSM) {
    applicationInstallerFSM->Fire(ApplicationInstallerStates::ShowTitleImageState);
  }
}

void ApplicationInstaller::OnTitleImageShowed() {
  if (applicationInstallerFSM) {
    applicationInstallerFSM->Fire(ApplicationInstallerStates::LogInToPlayFab);
  }
  if (Marivel::DialogManager* manager = dialogManager.Get()) {
    manager->Initialize();
  } else {
    engine::Debug::LogError("'" + GetName() + "' has invalid 'dialogManager' value", this);
  }
  if (auto* view = dynamic_cast<IChatView*>(chatView.Get())) {
    view->Initialize();
  } else {
    engine::Debug::LogError("'" + GetName() + "' has invalid 'chatView' value", this);
  }
}

void ApplicationInstaller::OnLoggedInToPlayFab() {
  // The login hands back once; a second call must not register services or load scenes again.
  if (loggedIn) {
    engine::Debug::LogWarning("ApplicationInstaller: the login reported its end more than once; ignored");
    return;
  }
  loggedIn = true;
  auto soundsPlayer = std::make_shared<Marivel::SoundsPlayer>(audioMixer, std::make_shared<ApplicationSoundsSettings>());
  engine::Debug::Log("Created sounds player");
  Common::Container::ContainerManager::Add<Marivel::SoundsPlayer>(soundsPlayer);
  if (Localization::LocalizationManager::HasLocalizationFile()) {
    LoadFirstScene();
    return;
  }
  const auto& download = Services().DownloadLocalizationFile;
  if (!download) {
    engine::Debug::LogError("ApplicationInstaller: no localization download is wired in");
    LoadFirstScene();
    return;
  }
  std::weak_ptr<bool> stillHere = alive;
  download([this, stillHere] {
    if (!stillHere.expired()) {
      LoadFirstScene();
    }
  });
}

void ApplicationInstaller::LoadFirstScene() {
  using Services::ScenesLoader;
  if (const auto& loadRequested = Services().LoadRequestedScene; loadRequested && loadRequested()) {
    return;
  }
  if (playerAccount == nullptr || !playerAccount->HasSex()) {
    ScenesLoader::LoadScene(ApplicationScenes::CharacterCreationMenu, 0, true, false);
    return;
  }
  bool tutorialEnabled = false;
  if (Common::Container::ContainerManager::Contains<ApplicationManager>()) {
    tutorialEnabled = Common::Container::ContainerManager::Get<ApplicationManager>()->GetApplicationSettings().TutorialEnabled;
  }
  bool firstLevelDone = false;
  if (const auto& isCompleted = Services().IsTutorialCompleted) {
    firstLevelDone = isCompleted(FirstLevelTutorialId);
  } else {
    engine::Debug::LogError("ApplicationInstaller: no tutorial manager is wired in");
  }
  if (tutorialEnabled && !firstLevelDone) {
    if (const auto& loadFirstLevel = Services().LoadFirstLevel) {
      loadFirstLevel();
      return;
    }
    engine::Debug::LogError("ApplicationInstaller: no first-level loader is wired in; opening the main menu");
  }
  ScenesLoader::LoadScene(ApplicationScenes::MainMenu, 0, true, false);
}

void ApplicationInstaller::Dispose() {
  if (applicationInstallerFSM) {
    applicationInstallerFSM->Dispose();
    applicationInstallerFSM.reset();
  }
}

void ApplicationInstaller::OnDestroy() {
  alive.reset();
  Dispose();
}

} // namespace Marivel::Application::Install

/*
 * Runs the start-up sequence as a state machine: player account, application manager, title image,
 * login. Each state reports back through one of the On... methods, which fires the next state.
 * After login the sound player is registered, localization is fetched if it is absent, and
 * LoadFirstScene chooses where the player lands. Login, downloads and tutorial queries come from
 * the IStartupServices set from outside, which must be in place before Awake because the login
 * state is created there.
 */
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

// The slot is a local static, created on first use, so it exists no matter which static
// initialiser reaches it first.
std::shared_ptr<IStartupServices>& ServicesSlot() {
  static std::shared_ptr<IStartupServices> services;
  return services;
}

// The variable exists to run the registration during static initialisation. The registered reset
// drops the services, so they must be set again after it.
const bool registered =
    engine::StaticResets::Register("ApplicationInstaller.StartupServices", [] { ServicesSlot() = nullptr; });

// The tutorial step that ends the first story level; until it is done the game starts there.
constexpr int FirstLevelTutorialId = 21;

} // namespace

void ApplicationInstaller::SetStartupServices(std::shared_ptr<IStartupServices> services) {
  ServicesSlot() = std::move(services);
}
IStartupServices* ApplicationInstaller::Services() { return ServicesSlot().get(); }

// Gives null when the reference is empty or its component does not implement ISceneLoadingView, so
// callers have to check.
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
  if (IStartupServices* services = Services()) {
    logInState = services->CreateLogInState(*this);
  }
  // A missing login state is reported but does not stop Awake, so the earlier steps still run.
  if (logInState == nullptr) {
    engine::Debug::LogError("ApplicationInstaller: no login state is wired in; start-up stops after the title image");
  }

  // The rules form a single chain with no branches or way back, so a new step needs its rule here,
  // its listener below and a callback that fires it.
  Common::FSM::TransitionRules<ApplicationInstallerStates> rules{
      {ApplicationInstallerStates::None, ApplicationInstallerStates::CreatePlayerAccountState},
      {ApplicationInstallerStates::CreatePlayerAccountState, ApplicationInstallerStates::CreateApplicationManagerState},
      {ApplicationInstallerStates::CreateApplicationManagerState, ApplicationInstallerStates::ShowTitleImageState},
      {ApplicationInstallerStates::ShowTitleImageState, ApplicationInstallerStates::LogInToPlayFab},
  };
  applicationInstallerFSM = std::make_shared<StateMachine>(std::move(rules));
  applicationInstallerFSM->AddListener(createPlayerAccountState, ApplicationInstallerStates::CreatePlayerAccountState);
  applicationInstallerFSM->AddListener(createApplicationManagerState,
                                       ApplicationInstallerStates::CreateApplicationManagerState);
  applicationInstallerFSM->AddListener(showTitleImageState, ApplicationInstallerStates::ShowTitleImageState);
  if (logInState != nullptr) {
    applicationInstallerFSM->AddListener(logInState, ApplicationInstallerStates::LogInToPlayFab);
  }
  // Fired last, because it starts the chain and the listeners must already be attached.
  applicationInstallerFSM->Fire(ApplicationInstallerStates::CreatePlayerAccountState);
}

void ApplicationInstaller::OnPlayerAccountCreated(std::shared_ptr<IPlayerAccount> account) {
  // Stored before the next state is fired; LoadFirstScene later reads it to see whether a dancer
  // has been chosen.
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
  // The login transition is fired before the dialogs and the chat are initialised, so work done
  // directly inside this call cannot count on either.
  if (applicationInstallerFSM) {
    applicationInstallerFSM->Fire(ApplicationInstallerStates::LogInToPlayFab);
  }
  if (Marivel::DialogManager* manager = dialogManager.Get()) {
    manager->Initialize();
  } else {
    // A missing dialog manager or chat view is only logged, and start-up goes on without it.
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
  // Set before the work below, so that a repeated report arriving during it is turned away too.
  loggedIn = true;
  auto soundsPlayer =
      std::make_shared<Marivel::SoundsPlayer>(audioMixer, std::make_shared<ApplicationSoundsSettings>());
  engine::Debug::Log("Created sounds player");
  Common::Container::ContainerManager::Add<Marivel::SoundsPlayer>(soundsPlayer);
  // With a localization file present the first scene opens at once; otherwise it waits for the
  // download to call back.
  if (Localization::LocalizationManager::HasLocalizationFile()) {
    LoadFirstScene();
    return;
  }
  IStartupServices* services = Services();
  if (services == nullptr) {
    engine::Debug::LogError("ApplicationInstaller: no localization download is wired in");
    LoadFirstScene();
    return;
  }
  // The callback holds a plain pointer to this installer, which may be destroyed before the
  // download ends. The watcher is copied into the callback, so it can be asked without touching
  // the installer.
  const engine::LifeToken::Watch stillHere = life.Watcher();
  services->DownloadLocalizationFile([this, stillHere] {
    if (stillHere.Alive()) {
      LoadFirstScene();
    }
  });
}

// Tries the destinations in order of priority: a scene already requested, character creation, the
// first story level, and finally the main menu.
void ApplicationInstaller::LoadFirstScene() {
  using Services::ScenesLoader;
  IStartupServices* services = Services();
  // A true result means the services have taken over the loading, so no second scene may be loaded
  // here.
  if (services != nullptr && services->LoadRequestedScene()) {
    return;
  }
  // A missing account is treated like a new one and leads to character creation.
  if (playerAccount == nullptr || !playerAccount->HasSex()) {
    ScenesLoader::LoadScene(ApplicationScenes::CharacterCreationMenu, 0, true, false);
    return;
  }
  // Stays false when no application manager is found, which leads to the main menu.
  bool tutorialEnabled = false;
  if (const auto application = Common::Container::ContainerManager::Find<ApplicationManager>()) {
    tutorialEnabled = application->GetApplicationSettings().TutorialEnabled;
  }
  bool firstLevelDone = false;
  if (services != nullptr) {
    firstLevelDone = services->IsTutorialCompleted(FirstLevelTutorialId);
  } else {
    engine::Debug::LogError("ApplicationInstaller: no tutorial manager is wired in");
  }
  // With tutorials on and step 21 open, the first level loads; with step 21 done, or tutorials
  // off, the main menu opens. Without services the step counts as open, but nothing can load the
  // level, so the main menu opens after an error.
  if (tutorialEnabled && !firstLevelDone) {
    if (services != nullptr) {
      services->LoadFirstLevel();
      return;
    }
    engine::Debug::LogError("ApplicationInstaller: no first-level loader is wired in; opening the main menu");
  }
  ScenesLoader::LoadScene(ApplicationScenes::MainMenu, 0, true, false);
}

void ApplicationInstaller::Dispose() {
  if (applicationInstallerFSM) {
    applicationInstallerFSM->Dispose();
    // Clearing the pointer makes a second Dispose do nothing, and the callbacks that test it no
    // longer fire a state.
    applicationInstallerFSM.reset();
  }
}

void ApplicationInstaller::OnDestroy() {
  // Invalidated before the teardown, so a download that ends from now on finds the watcher dead
  // and loads no scene.
  life.Invalidate();
  Dispose();
}

} // namespace Marivel::Application::Install

/*
 * Brings up the application services in one pass when the state is entered. The settings go into
 * an ApplicationManager, which is registered before the tutorial manager, analytics and loading
 * view are set up; then the language is settled and the localization download starts. The
 * installer is told to go on from the download's callback. Without startup services, the steps
 * that need them are skipped or run with null, and the installer is told at once.
 */
#include "foundation/application/install/states/CreateApplicationManagerState.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/ApplicationInstaller.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/CultureInfoExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/serialization/SaverAndLoader.h"

namespace Marivel::Application::Install::States {

using Common::Container::ContainerManager;

// An empty result falls through to the defaults, and so does a JsonException; other exceptions are
// not caught here.
ApplicationSettings CreateApplicationManagerState::LoadSettings() {
  try {
    if (auto stored =
            Common::Serialization::SaverAndLoader::Load<ApplicationSettings>(ApplicationConstants::SETTINGS_KEY)) {
      return std::move(*stored);
    }
  } catch (const Common::Serialization::JsonException& error) {
    // Unreadable settings must not stop the game. Nothing half-read is kept: all defaults.
    engine::Debug::LogError(std::string("The stored AppSettings could not be read; using the defaults: ") +
                            error.what());
  }
  return ApplicationSettings{};
}

void CreateApplicationManagerState::OnEnterState() {
  IStartupServices* services = ApplicationInstaller::Services();

  ApplicationSettings settings = LoadSettings();
  // Runs for stored and default settings alike, and before they are moved into the manager.
  settings.LiveSettings.Init();

  auto manager = std::make_shared<ApplicationManager>(applicationInstaller.PlayerAccount(), std::move(settings),
                                                      applicationInstaller.UICamera());
  if (services != nullptr) {
    // Asked at each lookup, so a composition wired again is the one answering.
    manager->SetLevelQTETypeLookup([](int levelId) {
      IStartupServices* current = ApplicationInstaller::Services();
      // Bubble is the answer when no services are set at the time of the lookup.
      return current != nullptr ? current->LevelQTEType(levelId) : QTEType::Bubble;
    });
  } else {
    engine::Debug::LogError("CreateApplicationManagerState: no levels database is wired in");
  }
  if (services != nullptr) {
    manager->SetLocalNotificationPlanner(services->CreateLocalNotificationPlanner());
  }
  // Registered ahead of the steps below, so the code they call can already find the manager in the
  // container.
  ContainerManager::AddOrReplace<ApplicationManager>(manager);

  if (services != nullptr) {
    services->RegisterTutorialManager(applicationInstaller.TutorialView());
  } else {
    engine::Debug::LogError("CreateApplicationManagerState: no tutorial manager is wired in");
  }

  std::shared_ptr<Analytics::IAnalyticsBackend> analyticsBackend =
      services != nullptr ? services->CreateAnalyticsBackend() : nullptr;
  // Registered even without services, with a null backend, so a lookup of the analytics manager
  // still finds one.
  ContainerManager::AddOrReplace<Analytics::AnalyticsManager>(
      std::make_shared<Analytics::AnalyticsManager>(std::move(analyticsBackend)));

  if (ISceneLoadingView* loadingView = applicationInstaller.LoadingScreen()) {
    loadingView->Init();
  } else {
    engine::Debug::LogError("CreateApplicationManagerState: the installer has no loading view");
  }

  // Stays English when there is no account to ask.
  engine::SystemLanguage language = engine::SystemLanguage::English;
  if (const auto& account = applicationInstaller.PlayerAccount()) {
    // Only an account without a language takes one from the system: a Russian system gives
    // Russian, a German one gives English. A language already set is kept.
    if (account->Language() == engine::SystemLanguage::Unknown) {
      account->SetLanguage(engine::Application::GetSystemLanguage() == engine::SystemLanguage::Russian
                               ? engine::SystemLanguage::Russian
                               : engine::SystemLanguage::English);
    }
    language = account->Language();
  }
  // Must come before the download, which fetches the file of the current language.
  Localization::LocalizationManager::Initialize(language,
                                                Localization::CultureInfoExtensions::GetCultureInfoByName(language));

  if (services == nullptr) {
    engine::Debug::LogError("CreateApplicationManagerState: no localization download is wired in");
    applicationInstaller.OnApplicationManagerCreated();
    return;
  }
  // The download may end after this state is gone; lock() then fails and the callback does
  // nothing. The state has to be owned by a shared_ptr, or the weak pointer is empty from the
  // start and the installer is never told.
  std::weak_ptr<CreateApplicationManagerState> self = weak_from_this();
  services->DownloadLocalizationFile([self] {
    if (auto state = self.lock()) {
      state->applicationInstaller.OnApplicationManagerCreated();
    }
  });
}

} // namespace Marivel::Application::Install::States

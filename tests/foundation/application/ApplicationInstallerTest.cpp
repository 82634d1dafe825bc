/*
 * Runs the start-up sequence headless, from the installer's wake-up to the choice of the first
 * scene. The fixture replaces the outside services with fakes that write into one shared journal,
 * so a test can compare the order of steps as a list of strings. Two points need a push from the
 * test: the localization download, released by FinishDownload, and the login, reported by calling
 * OnLoggedInToPlayFab on the installer. Scene loads do not reach the journal and are looked for in
 * the captured log instead. Tests that go through several cases reset the engine statics and call
 * SetUp again for each round.
 */
#include "foundation/application/install/ApplicationInstaller.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/IChatView.h"
#include "foundation/application/install/TitleImage.h"
#include "foundation/application/install/states/CreateApplicationManagerState.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/serialization/SaverAndLoader.h"
#include "foundation/sound/SoundsPlayer.h"
#include "tests/foundation/application/TestAccount.h"
#include "tests/foundation/application/StartupServicesFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using engine::HeadlessDriver;
using Marivel::Application::ApplicationManager;
using Marivel::Application::Install::ApplicationInstaller;
using Marivel::Application::Install::IApplicationInstaller;
using Marivel::Application::Install::States::ApplicationInstallerStates;
using Marivel::Application::Install::States::CreateApplicationManagerState;

// Whether a line of that level starts with the text (for lines that end with a parser's message).
bool LogStartsWith(const engine::LogCapture& log, engine::LogLevel level, std::string_view start) {
  for (const auto& entry : log.Entries()) {
    if (entry.level == level && entry.text.starts_with(start)) {
      return true;
    }
  }
  return false;
}

// Shared by the fakes and the fixture. It sits at namespace level because JournalChat and
// RecordingLogIn have no reference to the fixture, and SetUp empties it before each run.
std::vector<std::string> journal;

// Is both a component and a chat view, so it can sit on a game object and still be passed to
// SetChatView. The journal entry carries the object's name, which is why the tests expect
// "initialize Chat".
class JournalChat : public engine::Component, public Marivel::Application::Install::IChatView {
public:
  void Initialize() override { journal.push_back(std::string("initialize ") + GetName()); }
  void Hide() override {}
};

// Takes the place of the login state and only notes that it was entered. It never reports a
// finished login, so the machine stays in this state until a test calls OnLoggedInToPlayFab
// itself.
class RecordingLogIn : public Common::FSM::IState {
public:
  explicit RecordingLogIn(IApplicationInstaller& installer) : installer(installer) {}
  void OnEnterState() override { journal.push_back("login"); }
  void OnExitState() override {}
  IApplicationInstaller& installer;
};

// Values a test may change after the services were built. The fakes read them through the fixture
// pointer at the moment of the call, so setting the account's sex after Start still affects the
// choice made after the login.
struct StartupSetup {
  std::shared_ptr<apptest::TestAccount> account = std::make_shared<apptest::TestAccount>();
  bool step21Done = false;
};

class ApplicationInstallerTest : public testing::Test {
protected:
  // Also called by hand inside the loops below, so it has to leave a usable state when run
  // repeatedly: the journal is emptied and a new services object is installed. The setup member is
  // not recreated, so each round must assign the values it depends on.
  void SetUp() override {
    journal.clear();
    services = std::make_shared<apptest::StartupServicesFake>();
    services->createPlayerAccount = [this](const std::string& name) {
      setup.account->name = name;
      journal.push_back("account " + name);
      return setup.account;
    };
    services->registerTutorialManager = [](engine::GameObject*) { journal.push_back("tutorials"); };
    // Only id 21 can ever count as completed; every other tutorial id is answered with false.
    services->isTutorialCompleted = [this](int id) { return id == 21 && setup.step21Done; };
    services->createLogInState = [](IApplicationInstaller& installer) {
      return std::make_shared<RecordingLogIn>(installer);
    };
    // Keeps the callback instead of running it, which holds the installer in the download step
    // until FinishDownload. The lambda captures nothing and reaches pendingDownload because that
    // member is static.
    services->downloadLocalizationFile = [](std::function<void()> callback) {
      journal.push_back("download");
      pendingDownload = std::move(callback);
    };
    services->loadFirstLevel = [] { journal.push_back("first level"); };
    services->levelQTEType = [](int) { return Marivel::QTEType::Bubble; };
    ApplicationInstaller::SetStartupServices(services);
  }

  // Builds the scene objects and wakes the installer. By the time it returns, the start-up has
  // already run as far as the download request.
  ApplicationInstaller* Start() {
    engine::GameObject* titleObject = engine::GameObject::Create("TitleImage");
    titleObject->AddComponent<engine::RectTransform>();
    image = titleObject->AddComponent<engine::Image>();
    auto* title = titleObject->AddComponent<Marivel::TitleImage>();
    title->SetImage(image);
    auto* dialogs = engine::GameObject::Create("Dialogs")->AddComponent<Marivel::DialogManager>();
    auto* chat = engine::GameObject::Create("Chat")->AddComponent<JournalChat>();

    engine::GameObject* object = engine::GameObject::Create("ApplicationInstaller");
    // The object is inactive while the component is added and its references are set. Otherwise
    // the wake-up could run before the title, dialogs and chat are in place.
    object->SetActive(false);
    auto* installer = object->AddComponent<ApplicationInstaller>();
    installer->SetTitleImage(title);
    installer->SetDialogManager(dialogs);
    installer->SetChatView(chat);
    // Activation triggers the wake-up, so everything that the first states read must be set before
    // this line.
    object->SetActive(true);
    return installer;
  }

  // Completes the waiting download, or does nothing when none is waiting.
  static void FinishDownload() {
    // The callback is moved out and the slot cleared before the call, because the callback may
    // lead to another download request. Clearing afterwards would throw that new request away.
    auto callback = std::move(pendingDownload);
    pendingDownload = nullptr;
    if (callback) {
      callback();
    }
  }

  StartupSetup setup;
  std::shared_ptr<apptest::StartupServicesFake> services;
  engine::Image* image = nullptr;
  static inline std::function<void()> pendingDownload;
};

TEST_F(ApplicationInstallerTest, RunsTheStatesInOrderAndWaitsForTheDownloadAndTheTitle) {
  ApplicationInstaller* installer = Start();
  EXPECT_EQ(engine::Engine::TargetFrameRate(), 3000);
  EXPECT_TRUE(engine::Engine::NeverSleep());
  EXPECT_TRUE(engine::Engine::RunInBackground());
  // The first two states run inside the wake-up call, up to the download.
  EXPECT_EQ(journal, (std::vector<std::string>{"account Dancer", "tutorials", "download"}));
  EXPECT_TRUE(ContainerManager::Contains<ApplicationManager>());
  EXPECT_EQ(installer->Machine()->CurrentState(), ApplicationInstallerStates::CreateApplicationManagerState);

  FinishDownload();
  EXPECT_EQ(installer->Machine()->CurrentState(), ApplicationInstallerStates::ShowTitleImageState);
  // The three steps add up to 1.9, 2.5 and 3.1. At 1.9 the title is still opaque, at 2.5 it is
  // partly faded, and by 3.1 it is gone and the login has begun.
  HeadlessDriver::Step(1.9f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
  HeadlessDriver::Step(0.6f);
  EXPECT_GT(image->GetColor().a, 0.0f);
  EXPECT_LT(image->GetColor().a, 1.0f);
  // Still the three entries from before the download finished: neither the login nor the chat may
  // start while the title is fading.
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_FALSE(ContainerManager::Contains<Marivel::DialogManager>());
  HeadlessDriver::Step(0.6f);
  EXPECT_EQ(journal, (std::vector<std::string>{"account Dancer", "tutorials", "download", "login", "initialize Chat"}));
  EXPECT_TRUE(ContainerManager::Contains<Marivel::DialogManager>());
  EXPECT_FALSE(image->gameObject()->ActiveSelf());
  EXPECT_EQ(installer->Machine()->CurrentState(), ApplicationInstallerStates::LogInToPlayFab);
}

TEST_F(ApplicationInstallerTest, ChoosesTheFirstSceneOnceAfterTheLogin) {
  // One row of the choice. The first row also has the tutorial enabled and unfinished, so it shows
  // that character creation comes before the first level. With sex set, the first level needs both
  // an enabled tutorial and an unfinished step 21; if either is missing, the main menu is loaded.
  struct Case {
    bool sex;
    bool tutorialEnabled;
    bool step21Done;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {false, true, false, "LoadScene CharacterCreationMenu"},
      {true, true, false, "first level"},
      {true, false, false, "LoadScene MainMenu"},
      {true, true, true, "LoadScene MainMenu"},
  };
  for (const auto& c : cases) {
    // The framework has already called SetUp once, but each round needs its own start. The resets
    // come first, so that the debug flag and the services set after them stay in force for the
    // round.
    engine::StaticResets::RunAll();
    engine::Application::SetDebugBuild(true);
    SetUp();
    setup.account->sex = c.sex;
    setup.step21Done = c.step21Done;
    ApplicationInstaller* installer = Start();
    FinishDownload();
    ContainerManager::Get<ApplicationManager>()->GetApplicationSettings().TutorialEnabled = c.tutorialEnabled;
    // A table with content is needed here: with an empty one the login would lead to a second
    // download instead of a scene.
    Marivel::Localization::LocalizationManager::SetLocalizationFileData("A\tb");
    engine::LogCapture log;
    installer->OnLoggedInToPlayFab();
    // The repeated report must have no effect, which the count of exactly one "Created sounds
    // player" line checks.
    installer->OnLoggedInToPlayFab();
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const engine::LogEntry& e) { return e.text == "Created sounds player"; }),
              1)
        << c.expected;
    // The two outcomes leave their traces in different places: the first level goes through the
    // services fake into the journal, while menu scenes show up only in the log.
    const bool asked = c.expected == "first level" ? journal.back() == "first level" : log.Contains(c.expected);
    EXPECT_TRUE(asked) << c.expected;
    EXPECT_TRUE(ContainerManager::Contains<Marivel::SoundsPlayer>()) << c.expected;
  }
}

// A level asked for on the command line replaces the first menu, also before character creation;
// a request that does not take over leaves the usual choice.
TEST_F(ApplicationInstallerTest, ARequestedSceneTakesOverTheFirstSceneOnlyWhenItSaysSo) {
  for (const bool takesOver : {true, false}) {
    engine::StaticResets::RunAll();
    engine::Application::SetDebugBuild(true);
    SetUp();
    services->loadRequestedScene = [takesOver] {
      journal.push_back("requested");
      return takesOver;
    };
    // Without sex the usual choice is character creation, so the presence or absence of that scene
    // load tells whether the request took over. The request itself is journaled in both rounds.
    setup.account->sex = false;
    ApplicationInstaller* installer = Start();
    FinishDownload();
    Marivel::Localization::LocalizationManager::SetLocalizationFileData("A\tb");
    engine::LogCapture log;
    installer->OnLoggedInToPlayFab();
    EXPECT_EQ(journal.back(), "requested") << takesOver;
    EXPECT_EQ(log.Contains("LoadScene CharacterCreationMenu"), !takesOver) << takesOver;
  }
}

// The fake download delivers no data, so the table is still empty after the second one. Start-up
// must then go on to the main menu rather than ask a third time.
TEST_F(ApplicationInstallerTest, AnEmptyTableIsDownloadedOnceMoreAfterTheLogin) {
  ApplicationInstaller* installer = Start();
  FinishDownload();
  setup.account->sex = true;
  ContainerManager::Get<ApplicationManager>()->GetApplicationSettings().TutorialEnabled = false;
  engine::LogCapture log;
  installer->OnLoggedInToPlayFab();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "download"), 2);
  // No scene may be chosen while the repeated download is still waiting.
  EXPECT_FALSE(log.Contains("LoadScene MainMenu"));
  FinishDownload();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LoadScene MainMenu"));
}

TEST_F(ApplicationInstallerTest, PicksTheLanguageOnlyWhenTheAccountHasNone) {
  struct Case {
    engine::SystemLanguage device;
    engine::SystemLanguage account;
    engine::SystemLanguage expected;
  };
  using L = engine::SystemLanguage;
  // A Russian device gives Russian, a German one falls back to English, and an account that
  // already has English keeps it even on a Russian device.
  const std::vector<Case> cases = {
      {L::Russian, L::Unknown, L::Russian},
      {L::German, L::Unknown, L::English},
      {L::Russian, L::English, L::English},
  };
  for (const auto& c : cases) {
    engine::StaticResets::RunAll();
    engine::Application::SetDebugBuild(true);
    SetUp();
    // Set before Start because the language is picked during the wake-up; the download is not
    // needed for this test.
    engine::Application::SetSystemLanguage(c.device);
    setup.account->language = c.account;
    Start();
    EXPECT_EQ(setup.account->language, c.expected);
    EXPECT_EQ(Marivel::Localization::LocalizationManager::CurrentLanguage(), c.expected);
  }
}

TEST(CreateApplicationManagerState, UnreadableStoredSettingsGiveTheDefaults) {
  // The first key is valid and only Volume has the wrong type. TutorialEnabled must still come out
  // as true, so a partly read object has to be dropped as a whole and not mixed with the defaults.
  Common::Serialization::SaverAndLoader::Save("AppSettings",
                                              std::string("{\"TutorialEnabled\":false,\"Volume\":\"loud\"}"));
  engine::LogCapture log;
  const auto settings = CreateApplicationManagerState::LoadSettings();
  EXPECT_TRUE(settings.TutorialEnabled);
  EXPECT_FLOAT_EQ(settings.Volume, 1.0f);
  EXPECT_TRUE(
      LogStartsWith(log, engine::LogLevel::Error, "The stored AppSettings could not be read; using the defaults: "));

  // The counterpart with readable text: the same key now takes effect, which shows that the result
  // above came from the bad Volume.
  Common::Serialization::SaverAndLoader::Save("AppSettings", std::string("{\"TutorialEnabled\":false}"));
  EXPECT_FALSE(CreateApplicationManagerState::LoadSettings().TutorialEnabled);
}

} // namespace

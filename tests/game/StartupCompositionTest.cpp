#include "foundation/analytics/AnalyticsManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "game/startup/StartupComposition.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/install/ApplicationInstaller.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/serialization/SaverAndLoader.h"
#include "foundation/sound/SoundsPlayer.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/battle/HudTemplates.h"
#include "hud/tutorial/TutorialManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "menus/loading/SceneLoadingView.h"
#include "engine/core/TemplateRegistry.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/currencies/CurrencyRechargeRate.h"
#include "progression/levels/GameLevel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using engine::HeadlessDriver;
using engine::LogLevel;
using Marivel::Application::ApplicationManager;
using Marivel::Application::ISceneLoadingView;
using Marivel::Application::Install::ApplicationInstaller;
using Marivel::Game::StartupComposition;

// Whether a line of that level starts with the text (for lines that end with a parser's message).
bool LogStartsWith(const engine::LogCapture& log, engine::LogLevel level, std::string_view start) {
  for (const auto& entry : log.Entries()) {
    if (entry.level == level && entry.text.starts_with(start)) {
      return true;
    }
  }
  return false;
}

class StartupTest : public testing::Test {
protected:
  void SetUp() override {
    // Each test is a new device: its own preferences and local backend database.
    dataDir = std::filesystem::path(testing::TempDir()) /
              ("startup-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An account or settings left by an earlier run would turn the first start into a returning
    // player's.
    std::filesystem::remove_all(dataDir);
    Compose();
  }

  void TearDown() override { std::filesystem::remove_all(dataDir); }

  // The game's composition, with stand-ins for the menus' own scenes: each hides the curtain once
  // built, as a ready scene does.
  void Compose() {
    // Set before anything is registered or started, so that the preferences are read from and
    // written to this test's folder.
    engine::PlayerPrefs::SetDataFolder(dataDir);
    StartupComposition::Register();
    Marivel::Application::ApplicationConstants::SetVintaroRoot(std::string("file://") + MARIVEL_SOURCE_DIR +
                                                               "/content");
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    for (const char* name : {"CharacterCreationMenu", "MainMenu", "GameInstaller"}) {
      const std::string scene = name;
      // The handler holds a pointer to this fixture and its own copy of the name, so it may run
      // only while the test lives.
      engine::SceneManager::RegisterScene(scene, [this, scene](engine::Scene&) {
        entered.push_back(scene);
        if (ContainerManager::Contains<ISceneLoadingView>()) {
          ContainerManager::Get<ISceneLoadingView>()->Hide();
        }
      });
    }
  }

  // A returning player: a first start makes the account on the local backend, character
  // creation saves the sex, and the game starts again on the same data folder.
  void GiveTheAccountASex() {
    RunStartUp();
    ASSERT_EQ(entered, std::vector<std::string>{"CharacterCreationMenu"});
    auto account = Marivel::PlayFabUserManager::Account();
    ASSERT_NE(account, nullptr);
    account->SetSex(Marivel::Sexes::Female);
    bool saved = false;
    Marivel::PlayFabUserManager::SaveAllUserData([&] { saved = true; });
    // The save is answered while frames run. The limit of 400 steps of 0.05 s gives it 20 seconds
    // of game time and at least 80 ms of real waiting.
    for (int i = 0; i < 400 && !saved; ++i) {
      HeadlessDriver::Step(0.05f);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(saved);
    // Read as raw text before the reset and put back after it, so settings a test stored
    // beforehand, such as tutorials off, are still there at the second start.
    const auto stored = Common::Serialization::SaverAndLoader::Load("AppSettings", std::string());
    // Lets go of the old account before the statics are reset, so this method does not keep it
    // alive past them.
    account.reset();
    engine::StaticResets::RunAll();
    engine::Application::SetDebugBuild(true);
    if (!stored.empty()) {
      Common::Serialization::SaverAndLoader::Save("AppSettings", stored);
    }
    // Both must be emptied: RunStartUp stops at once when `entered` already holds a scene, and the
    // log checks would be met by lines of the first start.
    log.Clear();
    entered.clear();
    // Unlike SetUp, this does not clear the folder, so the second start finds the account just
    // saved.
    Compose();
  }

  // Runs the game from its first scene until another scene is entered (downloads are read on a
  // worker thread, so frames are interleaved with short real waits).
  void RunStartUp() {
    engine::SceneManager::LoadScene("ApplicationInstaller");
    // Gives up after 2000 steps, 100 seconds of game time; `entered` then stays empty and the
    // caller's ASSERT_EQ on it fails.
    for (int i = 0; i < 2000 && entered.empty(); ++i) {
      HeadlessDriver::Step(0.05f);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    HeadlessDriver::Step(0.5f);
  }

  void ExpectStartUpServicesAndCurtain() {
    EXPECT_TRUE(ContainerManager::Contains<ApplicationManager>());
    EXPECT_TRUE(ContainerManager::Contains<Marivel::Tutorial::TutorialManager>());
    EXPECT_TRUE(ContainerManager::Contains<Marivel::Analytics::AnalyticsManager>());
    EXPECT_TRUE(ContainerManager::Contains<Marivel::MainMenu::SceneLoadingView>());
    EXPECT_TRUE(ContainerManager::Contains<ISceneLoadingView>());
    EXPECT_TRUE(ContainerManager::Contains<Marivel::DialogManager>());
    EXPECT_TRUE(ContainerManager::Contains<Marivel::SoundsPlayer>());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Created sounds player"));
    EXPECT_TRUE(LogStartsWith(log, LogLevel::Info, "Localization file loaded: "));
    // The progress count has to reach its total and not run past it, as it would if more steps
    // reported than the total allows for.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "12/12"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "13/12"));
    // The persistent objects of the first scene survived into the next one.
    for (const char* name : {"UICamera", "TutorialView", "SceneLoadingView", "DialogManager", "ChatView"}) {
      EXPECT_NE(HeadlessDriver::Find(name), nullptr) << name;
    }
    EXPECT_EQ(HeadlessDriver::Find("ApplicationInstaller"), nullptr);
    // The entered scene said it was ready, so the curtain is gone.
    EXPECT_FALSE(ContainerManager::Get<ISceneLoadingView>()->IsShown());
    // RunStartUp steps once more after the first arrival, so a second scene entered right behind
    // it would be counted here.
    EXPECT_EQ(entered.size(), 1u);
  }

  std::filesystem::path dataDir;
  engine::LogCapture log;
  std::vector<std::string> entered;
};

TEST_F(StartupTest, AFirstRunOnARussianDeviceGoesToCharacterCreation) {
  // Replaces the English that Compose set. It has to come before RunStartUp, where the new account
  // takes its language from the device.
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Russian);
  RunStartUp();
  ASSERT_EQ(entered, std::vector<std::string>{"CharacterCreationMenu"});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LoadScene CharacterCreationMenu"));
  ExpectStartUpServicesAndCurtain();

  auto manager = ContainerManager::Get<ApplicationManager>();
  auto account = manager->PlayerAccountAs<Marivel::PlayerAccount>();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->PlayerName(), "Dancer");
  EXPECT_EQ(account->Language(), engine::SystemLanguage::Russian);
  EXPECT_TRUE(manager->GetApplicationSettings().TutorialEnabled);
  EXPECT_EQ(manager->CurrentScene, Marivel::Application::ApplicationScenes::CharacterCreationMenu);
  EXPECT_EQ(Marivel::Localization::LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"), "Да");
}

// With a sex on the account, start-up has no need of character creation, and with tutorials on by
// default it goes to the story level instead of the main menu.
TEST_F(StartupTest, AnAccountWithASexAndTheFirstLevelOpenGoesIntoTheFirstStoryLevel) {
  GiveTheAccountASex();
  RunStartUp();
  ASSERT_EQ(entered, std::vector<std::string>{"GameInstaller"});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LoadScene GameInstaller"));
  ExpectStartUpServicesAndCurtain();
  EXPECT_EQ(ContainerManager::Get<ApplicationManager>()->CurrentGameMode, Marivel::GameMode::Story);
  EXPECT_EQ(Marivel::Localization::LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"), "Yes");
}

TEST_F(StartupTest, WithTutorialsOffTheMainMenuOpens) {
  Marivel::Application::ApplicationSettings stored;
  stored.TutorialEnabled = false;
  Common::Serialization::SaverAndLoader::Save("AppSettings", stored);
  // The first start inside already runs with tutorials off, yet must still end at character
  // creation: a missing sex counts before the tutorial setting does.
  GiveTheAccountASex();
  RunStartUp();
  ASSERT_EQ(entered, std::vector<std::string>{"MainMenu"});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LoadScene MainMenu"));
  ExpectStartUpServicesAndCurtain();
  EXPECT_FALSE(ContainerManager::Get<ApplicationManager>()->GetApplicationSettings().TutorialEnabled);
  // The running game's dialogs know the player: the energy warning reads the account's balance.
  engine::LogCapture dialogLog;
  ASSERT_NE(
      ContainerManager::Get<Marivel::DialogManager>()->OpenNotEnoughEnergyWarningPopup(Marivel::ResourceType::BE, 1000),
      nullptr);
  // By its own words the popup can open without an account and show 0, so it is the missing
  // warning that proves the link.
  EXPECT_FALSE(dialogLog.Contains(LogLevel::Warning,
                                  "DialogManager: no account is set; the energy warning shows a balance of 0"));
}

TEST_F(StartupTest, UnreadableStoredSettingsDoNotStopTheGame) {
  // The text breaks off after the opening brace, so parsing fails; start-up logs the error and
  // carries on as a first run.
  Common::Serialization::SaverAndLoader::Save("AppSettings", std::string("{not json"));
  RunStartUp();
  ASSERT_EQ(entered, std::vector<std::string>{"CharacterCreationMenu"});
  EXPECT_TRUE(LogStartsWith(log, LogLevel::Error, "The stored AppSettings could not be read; using the defaults: "));
}

TEST_F(StartupTest, TheApplicationStateKnowsTheLevelsAndTheTipPictures) {
  GiveTheAccountASex();
  RunStartUp();
  auto manager = ContainerManager::Get<ApplicationManager>();
  auto level = std::make_shared<Marivel::GameLevel>();
  level->Id = 5;
  level->QTEType = Marivel::QTEType::Waterfall;
  // Replaces the whole database with one level, so that 5 is found and 99 is not, whatever levels
  // the content ships.
  Marivel::LevelsDatabase::SetLevels({level});
  manager->StageId = 5;
  EXPECT_EQ(manager->GetQTEType(), Marivel::QTEType::Waterfall);
  manager->StageId = 99;
  // An unknown stage does not fail: it falls back to Bubble and leaves a warning that names the
  // id.
  EXPECT_EQ(manager->GetQTEType(), Marivel::QTEType::Bubble);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No level 99 in the levels database; its markers count as Bubble"));

  using Rates = ApplicationManager::CurrencyRechargeRates;
  manager->SetCurrencyRechargeRate(
      std::make_shared<const Rates>(Rates{{Marivel::ResourceType::BE, 24}, {Marivel::ResourceType::SC, 10}}));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "CurrencyRechargeRate: Type: BE, Rate: 24 Type: SC, Rate: 10"));
  ASSERT_NE(manager->CurrencyRechargeRate(), nullptr);
  EXPECT_EQ(manager->CurrencyRechargeRate()->size(), 2u);

  for (const char* name : {"Tips/Bubble_1", "Tips/Waterfall_2", "Tips/Reflect_1"}) {
    EXPECT_TRUE(engine::TemplateRegistry::Has(name)) << name;
  }
}

// A dialog opened in a battle is above the whole HUD, the markers' layer and the tutorial's message:
// a press on its button lands on the button even where a marker covers the screen.
TEST_F(StartupTest, AnOpenDialogIsAboveTheBattleHud) {
  RunStartUp();
  engine::GameObject* hud = engine::TemplateRegistry::Instantiate(Marivel::GUI::HudTemplates::BATTLE_UI);
  ASSERT_NE(hud, nullptr);
  hud->GetComponent<Marivel::GUI::BattleUIManager>()->Init();
  for (const char* layer : {"EventViewsPool", "TutorialPanel"}) {
    engine::GameObject* parent = HeadlessDriver::Find(layer);
    ASSERT_NE(parent, nullptr) << layer;
    // An inactive layer would take no presses, and its cover would then prove nothing.
    parent->SetActive(true);
    auto* cover = engine::GameObject::Create("Cover", parent)->AddComponent<engine::RectTransform>();
    // Anchored to the parent's corners and 4000 units larger each way, the cover spreads over the
    // button wherever it sits; the image gives the press something to hit.
    cover->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    cover->SetSizeDelta({4000.0f, 4000.0f});
    cover->gameObject()->AddComponent<engine::Image>();
  }
  auto* popup =
      ContainerManager::Get<Marivel::DialogManager>()->OpenConfirmationPopup("Out of HP!", "Restore?", nullptr);
  ASSERT_NE(popup, nullptr);
  HeadlessDriver::Frames(2);
  // The result is the check: were either cover above the dialog, the press would land on it and
  // not on the button.
  EXPECT_TRUE(HeadlessDriver::Click(popup->YesButton()->gameObject()));
}

} // namespace

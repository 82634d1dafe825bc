// The screens of a new player's first minutes, drawn offscreen in English and Russian: character
// creation with both dancers (each in front once), the main menu with its modes locked and then
// unlocked under the top bar, the quests window on both tabs and the settings dialog.

#include "character_menu/creation/CharacterCreationMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Toggle.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/quests/QuestsWindowPopup.h"
#include "menus/settings/SettingsDialog.h"
#include "progression/account/PlayerAccount.h"
#include "backend/user/PlayFabUserManager.h"
#include "tests/app/support/TourFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Common::Container::ContainerManager;
using engine::HeadlessDriver;
using Marivel::CharacterCreation::CharacterCreationMenu;
using Marivel::MainMenu::MainMenuManager;

class FirstRunTour : public Marivel::Testing::TourFixture<> {
protected:
  void Start(engine::SystemLanguage language, int width, int height) {
    resets = StaticsReset::AtTearDown;
    ASSERT_NO_FATAL_FAILURE(Open("firstrun", language, width, height,
                                 {.step = 1.0f / 60.0f, .pause = std::chrono::microseconds(300), .patience = 4000}));
    StartUp();
  }

  // The tutorial's messages are read and done with on the way (their OK).
  void Frame() override {
    if (const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
        tutorials != nullptr && tutorials->CurrentTutorialId() > 0) {
      tutorials->CompleteTutorial(tutorials->CurrentTutorialId());
    }
    TourFixture::Frame();
  }

  static MainMenuManager* MainMenu() { return engine::GameObject::FindObjectOfType<MainMenuManager>(); }

  void OpenMainMenu() {
    Marivel::Application::Services::ScenesLoader::LoadScene(Marivel::Application::ApplicationScenes::MainMenu, 0, true,
                                                            false);
    ASSERT_TRUE(RunUntil([] { return MainMenu() != nullptr; }, 600));
    Frames(90);
  }

  void Tour(engine::SystemLanguage language, int width, int height) {
    ASSERT_NO_FATAL_FAILURE(Start(language, width, height));
    ASSERT_TRUE(RunUntil([] {
      auto* creation = engine::GameObject::FindObjectOfType<CharacterCreationMenu>();
      return creation != nullptr && creation->AvatarsReady() && !creation->IsBlockedByTutorial();
    })) << "character creation did not open";
    Frames(20);
    Capture("creation");
    engine::GameObject::FindObjectOfType<CharacterCreationMenu>()->ToggleCharacter();
    Frames(45);
    Capture("creation-turned");

    // A player who made a dancer, at level 1: the later modes are locked.
    const auto account = Marivel::PlayFabUserManager::Account();
    ASSERT_NE(account, nullptr);
    account->SetSex(Marivel::Sexes::Male);
    account->SetPlayerName("Dancer");
    OpenMainMenu();
    Capture("main-menu-locked");

    // The modes open (as the settings' unlocked modes and the tutorial open them).
    auto app = ContainerManager::Find<Marivel::Application::ApplicationManager>();
    app->GetApplicationSettings().UnlockedModes = {Marivel::GameMode::Story, Marivel::GameMode::DanceValley,
                                                   Marivel::GameMode::Multiplayer};
    ContainerManager::Find<Marivel::Tutorial::TutorialManager>()->CompleteTutorial(137, true);
    OpenMainMenu();
    Capture("main-menu-unlocked");

    ASSERT_TRUE(HeadlessDriver::Click("QuestsButton"));
    ASSERT_TRUE(RunUntil([] { return Dialogs()->GetDialog<Marivel::GUI::QuestsWindowPopup>() != nullptr; }, 120));
    Frames(30);
    Capture("quests-regular");
    auto* quests = Dialogs()->GetDialog<Marivel::GUI::QuestsWindowPopup>();
    quests->SelectTab(Marivel::GUI::QuestsWindowPopup::QuestType::Daily);
    Frames(30);
    Capture("quests-daily");
    ASSERT_TRUE(HeadlessDriver::Click(quests->BackButton()->gameObject()));
    Frames(30);

    ASSERT_TRUE(HeadlessDriver::Click("SettingsButton"));
    ASSERT_TRUE(RunUntil([] { return Dialogs()->GetDialog<Marivel::SettingsDialog>() != nullptr; }, 120));
    Frames(40);
    Capture("settings");
    EXPECT_TRUE(camera->Clean()) << camera->Report();
  }
};

TEST_F(FirstRunTour, En) { Tour(engine::SystemLanguage::English, 1920, 1080); }
TEST_F(FirstRunTour, Ru) { Tour(engine::SystemLanguage::Russian, 1280, 720); }

} // namespace

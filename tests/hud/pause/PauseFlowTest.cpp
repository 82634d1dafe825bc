// The battle HUD's pause, resume, restart, quit and next-level flows over a dialog manager with the
// real pause menu and countdown, against links that record what the battle was asked to do.

#include "hud/pause/PauseMenuPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/CountDownPopup.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "foundation/popups/WarningPopupView.h"
#include "hud/battle/BattleUIManager.h"
#include "platform/rx/ApplicationEvents.h"
#include "progression/account/PlayerAccount.h"
#include "progression/wallet/EnergyModel.h"
#include "tests/hud/support/HudTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using Marivel::DialogManager;
using Marivel::GameMode;
using Marivel::PauseMenuPopup;
using Marivel::Application::ApplicationManager;
using Marivel::GUI::BattleUIManager;

// The base fixture supplies the HUD and `app`; this one adds a dialog manager and links that write
// to `calls`. Tests press a button, run frames, then read the open dialogs, the recorded calls or
// the loaded scene.
class PauseFlowTest : public Marivel::Testing::HudTest {
protected:
  void SetUp() override {
    SetUpHud(GameMode::Story);
    Marivel::GenericPopupTemplates::Register();
    PauseMenuPopup::RegisterTemplate();
    dialogs = Marivel::Testing::MakeDialogCanvas();

    auto& links = Marivel::Testing::LinkBattle();
    // The links change the time scale as well as recording, so an open menu really freezes game
    // time. With a recorder alone, a countdown running on scaled time would still finish and the
    // first test would prove nothing.
    links.pause = [this] {
      calls.push_back("pause");
      engine::Time::SetTimeScale(0.0f);
    };
    links.unpause = [this] {
      calls.push_back("unpause");
      engine::Time::SetTimeScale(1.0f);
    };
    links.deinstallBattle = [this] { calls.push_back("tear-down"); };
    links.isHpRestorationSequenceActive = [this] { return restoringHP; };

    // The flows load scenes; the HUD stays to be asked again.
    engine::GameObject::DontDestroyOnLoad(hudObject);
    hud->Init();
  }

  // The time scale is static, so a test that ends paused would hand a frozen clock to the next
  // one.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  static void AddScene(const char* name) {
    engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
  }

  // Runs frames until the scene loader has loaded what it was asked for.
  void Settle() { engine::HeadlessDriver::Frames(40, 0.05f); }

  DialogManager* dialogs = nullptr;
  // Calls in the order the battle received them; comparing the whole vector checks order and
  // repetition together.
  std::vector<std::string> calls;
  bool restoringHP = false;
};

TEST_F(PauseFlowTest, PauseOpensOneMenuAndResumeWaitsForTheCountdownInRealTime) {
  hud->OnPauseButtonClicked();
  hud->OnPauseButtonClicked();
  EXPECT_EQ(dialogs->CountOpenDialogs(), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"pause"}));
  ASSERT_NE(hud->PauseMenu(), nullptr);

  hud->PauseMenu()->ResumeButton()->OnClick().Invoke();
  engine::HeadlessDriver::Frames(1, 0.05f);
  EXPECT_EQ(hud->PauseMenu(), nullptr);
  ASSERT_NE(dialogs->GetDialog<Marivel::CountDownPopup>(), nullptr);
  // Game time is frozen; the countdown counts real seconds.
  engine::HeadlessDriver::Frames(50, 0.05f);
  // 1 + 50 frames of 0.05 make 2.55 s, still counting; 12 more make 3.15 s, done. The two checks
  // hold the countdown's end between those times.
  EXPECT_EQ(calls, (std::vector<std::string>{"pause"}));
  engine::HeadlessDriver::Frames(12, 0.05f);
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "unpause"}));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(PauseFlowTest, APauseDuringTheCountdownCancelsIt) {
  hud->OnPauseButtonClicked();
  hud->PauseMenu()->ResumeButton()->OnClick().Invoke();
  engine::HeadlessDriver::Frames(20, 0.05f);
  hud->OnPauseButtonClicked();
  // The second pause came 1 s into the countdown. Another 100 frames are 5 s, beyond the 3.15 s by
  // which the test above sees a countdown finish, so one left running would have recorded its
  // unpause.
  engine::HeadlessDriver::Frames(100, 0.05f);
  // Still paused behind the new menu: the cancelled countdown never unpaused.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "unpause"), 0);
  EXPECT_NE(hud->PauseMenu(), nullptr);
  EXPECT_EQ(dialogs->GetDialog<Marivel::CountDownPopup>(), nullptr);
}

TEST_F(PauseFlowTest, LosingFocusPausesOnlyARunningSinglePlayerBattle) {
  struct Case {
    const char* name;
    bool finished;
    bool restoring;
    bool pauses;
  };
  for (const Case& c : {Case{"running", false, false, true}, Case{"finished", true, false, false},
                        Case{"restoring HP", false, true, false}}) {
    SCOPED_TRACE(c.name);
    // The menu opened by the first case would still be there for the second, which expects none,
    // so each round closes the dialogs, gives them a frame and empties the record.
    dialogs->CloseAllOpenedDialogs();
    engine::HeadlessDriver::Frames(1, 0.05f);
    calls.clear();
    hud->SetIsGameFinished(c.finished);
    restoringHP = c.restoring;
    platform::rx::ApplicationEvents::Focus(false);
    // Focus comes back before the checks: regaining it must not close the menu.
    platform::rx::ApplicationEvents::Focus(true);
    EXPECT_EQ(hud->PauseMenu() != nullptr, c.pauses);
    EXPECT_EQ(!calls.empty(), c.pauses);
  }
  // The application going to the background pauses too.
  dialogs->CloseAllOpenedDialogs();
  engine::HeadlessDriver::Frames(1, 0.05f);
  // The last case left `restoringHP` true, which blocks the pause, so both conditions are put back
  // to those of a running battle.
  hud->SetIsGameFinished(false);
  restoringHP = false;
  platform::rx::ApplicationEvents::Pause(true);
  EXPECT_NE(hud->PauseMenu(), nullptr);
}

TEST_F(PauseFlowTest, MultiplayerBattlesAreNotPausedByFocusLoss) {
  app->CurrentGameMode = GameMode::Multiplayer;
  // SetUp has already run Init in Story mode, so it runs again once the mode is Multiplayer.
  hud->Init();
  platform::rx::ApplicationEvents::Focus(false);
  EXPECT_EQ(hud->PauseMenu(), nullptr);
}

TEST_F(PauseFlowTest, RestartTearsDownOnceAndInstallsTheSameLevel) {
  AddScene("GameInstaller");
  app->StageId = 3;
  hud->OnPauseButtonClicked();
  hud->PauseMenu()->RestartButton()->OnClick().Invoke();
  Settle();
  // The restart starts from a paused battle, so the unpause has to be there, or the time scale
  // would still be 0 when the level is installed. A second tear-down would lengthen the vector and
  // fail.
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "unpause", "tear-down"}));
  EXPECT_EQ(Marivel::Application::Services::ScenesLoader::CurrentSceneName(), "GameInstaller");
  EXPECT_EQ(app->StageId, 3);
}

TEST_F(PauseFlowTest, QuitGoesToTheModesMenuOrTheMainMenuOrPlaysAgain) {
  struct Case {
    GameMode mode;
    std::vector<const char*> scenes;
    const char* loaded;
  };
  // Scenes only ever join, so the cases go from fewest to most.
  AddScene("GameInstaller");
  // The third case adds no scene and still finds MainMenu from the second; the fourth has both
  // menus to choose from and must take its own.
  for (const Case& c :
       {// Nowhere to go back to at all: the level starts again.
        Case{GameMode::Story, {}, "GameInstaller"}, Case{GameMode::Story, {"MainMenu"}, "MainMenu"},
        // A mode without a menu of its own goes to the main menu, never nowhere.
        Case{GameMode::None, {}, "MainMenu"}, Case{GameMode::DanceValley, {"DanceValley"}, "DanceValley"}}) {
    SCOPED_TRACE(c.loaded);
    for (const char* scene : c.scenes) {
      AddScene(scene);
    }
    // Set anew each round because a quit to a menu resets the mode to None.
    app->CurrentGameMode = c.mode;
    calls.clear();
    hud->OnQuitButtonClicked();
    Settle();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tear-down"), 1);
    EXPECT_EQ(Marivel::Application::Services::ScenesLoader::CurrentSceneName(), c.loaded);
    // The mode survives only when the level starts again: Story stays Story with GameInstaller,
    // while DanceValley ends as None once its menu is loaded.
    EXPECT_EQ(app->CurrentGameMode, std::string(c.loaded) == "GameInstaller" ? c.mode : GameMode::None);
  }
}

TEST_F(PauseFlowTest, TheResultScreensBackStaysWhenNoMenuExists) {
  hud->OnBackButtonClicked();
  hud->OnMainMenuButtonClicked();
  EXPECT_TRUE(calls.empty());
}

TEST_F(PauseFlowTest, TheNextLevelClosesTheBlockerWhateverTheBackendSays) {
  std::function<void(bool, bool)> answer;
  // The callback is kept instead of run, which holds the request open so that the blocker can be
  // seen before the answer.
  Marivel::Testing::Linked().startStoryLevel = [&answer](int, std::function<void(bool, bool)> done) {
    answer = std::move(done);
  };
  auto level = std::make_shared<Marivel::GameLevel>();
  level->Id = 5;
  level->Energy = 0;
  hud->OnNextLevelButtonClicked(level);
  ASSERT_TRUE(answer);
  EXPECT_NE(dialogs->GetDialog<Marivel::ClickPreventerPopup>(), nullptr);
  // A first argument of false means the level did not start, so the blocker closes and the battle
  // is neither unpaused nor torn down.
  answer(false, false);
  engine::HeadlessDriver::Frames(1, 0.05f);
  EXPECT_EQ(dialogs->GetDialog<Marivel::ClickPreventerPopup>(), nullptr);
  EXPECT_TRUE(calls.empty());
}

// The next level asks the backend only when the player holds its blue energy.
TEST_F(PauseFlowTest, TheNextLevelChecksTheBlueEnergyThePlayerHolds) {
  // The pointer is kept here so each case can change the energy of the account the manager already
  // holds.
  auto account = std::make_shared<Marivel::PlayerAccount>(
      "P1", "Dancer", Marivel::Sexes::Female, 1, 0, std::vector<std::string>{},
      std::vector<Marivel::PlayerAccount::CharacterPtr>{}, std::vector<Marivel::PlayerAccount::PersonnelPtr>{});
  auto owner = std::make_shared<Marivel::Application::ApplicationManager>(
      account, Marivel::Application::ApplicationSettings{}, nullptr);
  owner->CurrentGameMode = GameMode::Story;
  Common::Container::ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(owner);
  int asked = 0;
  Marivel::Testing::Linked().startStoryLevel = [&asked](int, std::function<void(bool, bool)>) { ++asked; };
  auto level = std::make_shared<Marivel::GameLevel>();
  level->Id = 5;
  level->Energy = 4;
  struct Case {
    int held;
    // Running total over the cases, not a count per case: 0, then 1, then 2.
    int asked;
    bool warned;
  };
  // The level costs 4: holding 3 brings the warning and no request, holding exactly 4 is already
  // enough, and so is 16.
  for (const Case c : {Case{3, 0, true}, Case{4, 1, false}, Case{16, 2, false}}) {
    account->Energy = {Marivel::EnergyModel(Marivel::EnergyType::BlueEnergy, c.held)};
    // Removes the warning left by the case before, which would make the next one look refused.
    dialogs->CloseAllOpenedDialogs();
    hud->OnNextLevelButtonClicked(level);
    EXPECT_EQ(asked, c.asked) << "holding " << c.held;
    EXPECT_EQ(dialogs->GetDialog<Marivel::WarningPopupView>() != nullptr, c.warned) << "holding " << c.held;
  }
}

TEST_F(PauseFlowTest, AStartedNextLevelTearsDownAndInstallsThatLevel) {
  AddScene("GameInstaller");
  // The answer arrives inside the request, before startStoryLevel returns, so the flow must also
  // cope with a reply that does not wait.
  Marivel::Testing::Linked().startStoryLevel = [](int, std::function<void(bool, bool)> done) { done(true, false); };
  auto level = std::make_shared<Marivel::GameLevel>();
  level->Id = 5;
  level->Scene = Marivel::Application::ApplicationScenes::RockNRoll;
  app->IsTutorialMode = true;
  hud->OnNextLevelButtonClicked(level);
  Settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"unpause", "tear-down"}));
  EXPECT_EQ(app->SelectedStageId, 5);
  EXPECT_EQ(app->StageId, 5);
  EXPECT_EQ(app->DanceScene, Marivel::Application::ApplicationScenes::RockNRoll);
  EXPECT_FALSE(app->IsTutorialMode);
  EXPECT_EQ(Marivel::Application::Services::ScenesLoader::CurrentSceneName(), "GameInstaller");
  EXPECT_EQ(dialogs->GetDialog<Marivel::ClickPreventerPopup>(), nullptr);
}

} // namespace

// A new player's first minutes, headless against the local backend: start-up ends in character
// creation, the dancer is chosen by pointer events, the first level is danced by autoplay, and the
// main menu opens with the level completed; the next start of the same data folder goes straight
// to the main menu.

#include "app/Autoplay.h"
#include "backend/user/PlayFabUserManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/IBattleUIManager.h"
#include "character_menu/creation/CharacterCreationMenu.h"
#include "engine/assets/AssetRoot.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "game/startup/StartupComposition.h"
#include "hud/tutorial/EventTutorialWindowView.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/chapters/ChaptersMenu.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "platform/http/UrlEncoding.h"
#include "platform/rx/ApplicationEvents.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using engine::HeadlessDriver;
using Marivel::CharacterCreation::CharacterCreationMenu;
using Marivel::MainMenu::MainMenuManager;

class FirstRunTest : public testing::Test {
protected:
  void SetUp() override {
    dataDir = fs::temp_directory_path() / ("marivel-firstrun-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }

  void TearDown() override {
    engine::StaticResets::RunAll();
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  void StartGame() {
    engine::PlayerPrefs::SetDataFolder(dataDir);
    engine::AssetRoot::Set(fs::path(MARIVEL_SOURCE_DIR) / "assets");
    Marivel::Application::ApplicationConstants::SetVintaroRoot(
        platform::http::UrlEncoding::FileUrl(fs::path(MARIVEL_SOURCE_DIR) / "content"));
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    Marivel::Game::StartupComposition::Register();
    // The level is danced faster than the server's clock runs.
    Marivel::Game::StartupComposition::LocalBackend()->SetDanceTimeCheck(platform::playfab::DanceTimeCheck::Off);
    engine::SceneManager::LoadScene("ApplicationInstaller");
  }

  // Frames (downloads run on worker threads) until `done`, each also running `each`.
  static bool RunUntil(const std::function<bool()>& done, int maxFrames, const std::function<void()>& each = nullptr) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      if (each) {
        each();
      }
      HeadlessDriver::Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }

  // The tutorial step on screen is read and done with: its OK button pressed where it has one,
  // otherwise completed as the screen's own action does.
  static void DoneWithTutorialStep() {
    // The event tutorial's window, once its demonstration has shown the gesture.
    if (const auto dialogs = ContainerManager::Find<Marivel::DialogManager>()) {
      auto* window = dialogs->GetDialog<Marivel::GUI::EventTutorialWindowView>();
      if (window != nullptr && window->IsOkButtonShown()) {
        HeadlessDriver::Click(window->OkButton()->gameObject());
      }
    }
    const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
    if (tutorials == nullptr || tutorials->CurrentTutorialId() <= 0) {
      return;
    }
    if (engine::GameObject* ok = HeadlessDriver::Find("TutorialOkButton", engine::IncludeInactive::No)) {
      HeadlessDriver::Click(ok);
    }
    if (tutorials->CurrentTutorialId() > 0) {
      tutorials->CompleteTutorial(tutorials->CurrentTutorialId());
    }
  }

  static CharacterCreationMenu* Creation() { return engine::GameObject::FindObjectOfType<CharacterCreationMenu>(); }
  static MainMenuManager* MainMenu() { return engine::GameObject::FindObjectOfType<MainMenuManager>(); }

  // A horizontal swipe of `pixels`, one pointer event a frame, as a finger makes it.
  static void Swipe(float pixels) {
    const engine::Vector2 start{400.0f, 500.0f};
    HeadlessDriver::PointerDown(start);
    HeadlessDriver::Frames(1);
    HeadlessDriver::PointerMove({start.x + pixels / 2.0f, start.y + 30.0f});
    HeadlessDriver::Frames(1);
    HeadlessDriver::PointerUp({start.x + pixels, start.y + 60.0f});
    HeadlessDriver::Frames(1);
  }

  fs::path dataDir;
};

TEST_F(FirstRunTest, NewPlayerCreatesADancerDancesTheFirstLevelAndReachesTheMainMenu) {
  engine::Application::SetDebugBuild(false);
  StartGame();
  ASSERT_TRUE(RunUntil([] { return Creation() != nullptr && Creation()->AvatarsReady(); }, 6000))
      << "start-up did not end in character creation with both dancers built";
  // The opening move: the brain blends to the second camera and the choice waits for it.
  const auto* brain = engine::GameObject::FindObjectOfType<platform::vcam::CameraBrain>();
  ASSERT_NE(brain, nullptr);
  HeadlessDriver::Frames(1);
  ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject()->GetName(), "SecondBlendCamera");
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_TRUE(Creation()->IsBlockedByTutorial()) << "the choice opened before the camera arrived";
  // The opening move ends; the tutorial's first step is read and done with.
  ASSERT_TRUE(RunUntil([] { return !Creation()->IsBlockedByTutorial(); }, 600, DoneWithTutorialStep));
  EXPECT_EQ(Creation()->SelectedSex(), Marivel::Sexes::Female);
  Swipe(70.0f);
  EXPECT_EQ(Creation()->SelectedSex(), Marivel::Sexes::Female) << "70 px is not a swipe";
  Swipe(-71.0f);
  EXPECT_EQ(Creation()->SelectedSex(), Marivel::Sexes::Male) << "71 px turns the platform";
  HeadlessDriver::Frames(60);
  EXPECT_NEAR(Creation()->PlatformAngle(), 180.0f, 0.5f) << "the platform ended its turn with the male dancer in front";

  // The step after the turn waits for its OK before the accept button can be pressed.
  DoneWithTutorialStep();
  ASSERT_TRUE(HeadlessDriver::Click("AcceptButton"));
  const auto account = Marivel::PlayFabUserManager::Account();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->Sex(), Marivel::Sexes::Male);
  EXPECT_EQ(account->PlayerName(), "Dancer");

  // The first level, danced by autoplay, to the score screen; then to the main menu.
  Marivel::App::Autoplay autoplay;
  const auto battle = [] { return ContainerManager::Find<Marivel::BattleManager>(); };
  ASSERT_TRUE(RunUntil([&] { return battle() != nullptr; }, 3000, DoneWithTutorialStep))
      << "the first level did not start";
  const int firstLevel = Marivel::LevelsDatabase::StoryChapters().front().LevelsIds.front();
  const auto scoreScreenUp = [&] {
    const auto manager = battle();
    auto* ui = manager != nullptr ? manager->BattleUI() : nullptr;
    engine::GameObject* end = ui != nullptr ? ui->GameEndCanvas() : nullptr;
    return end != nullptr && end->ActiveInHierarchy() && Marivel::LevelsUtils::IsCompleted(firstLevel);
  };
  ASSERT_TRUE(RunUntil(scoreScreenUp, 60 * 60 * 6, [&] {
    if (const auto manager = battle()) {
      autoplay.Answer(*manager);
    }
    DoneWithTutorialStep();
    if (const auto dialogs = ContainerManager::Find<Marivel::DialogManager>()) {
      auto* rewards = dialogs->GetDialog<Marivel::PostMatchRewardsPopup>();
      if (rewards != nullptr && !rewards->IsClosed() && rewards->NextButton() != nullptr) {
        rewards->NextButton()->OnClick().Invoke();
      }
    }
  })) << "the first level did not end completed on the score screen";
  EXPECT_GT(autoplay.AnsweredCount(), 0);
  // The rewards, the items received and the level-up notice go first, as the player taps them away.
  const auto pressNext = [] {
    DoneWithTutorialStep();
    if (const auto dialogs = ContainerManager::Find<Marivel::DialogManager>()) {
      auto* rewards = dialogs->GetDialog<Marivel::PostMatchRewardsPopup>();
      if (rewards != nullptr && !rewards->IsClosed() && rewards->NextButton() != nullptr) {
        rewards->NextButton()->OnClick().Invoke();
      }
      auto* received = dialogs->GetDialog<Marivel::ReceivedItemsPopup>();
      if (received != nullptr && received->CloseButton() != nullptr) {
        received->CloseButton()->OnClick().Invoke();
      }
    }
  };
  engine::GameObject* back = HeadlessDriver::Find("BackButton", engine::IncludeInactive::No);
  ASSERT_NE(back, nullptr);
  std::string cover;
  ASSERT_TRUE(RunUntil(
      [&] {
        engine::GameObject* top = engine::EventSystem::Raycast(HeadlessDriver::ScreenPointOf(*back)).gameObject.Get();
        cover.clear();
        for (engine::GameObject* node = top; node != nullptr;
             node = node->transform()->ParentTransform() != nullptr ? node->transform()->ParentTransform()->gameObject()
                                                                    : nullptr) {
          cover = node->GetName() + (cover.empty() ? "" : "/" + cover);
        }
        return top != nullptr && (top == back || top->IsChildOf(back));
      },
      3000, pressNext))
      << cover << " stays over the score screen";
  ASSERT_TRUE(HeadlessDriver::Click(back));
  // Back from a story level leads to the chapters menu, and its own back to the main menu.
  ASSERT_TRUE(
      RunUntil([] { return engine::GameObject::FindObjectOfType<Marivel::MainMenu::ChaptersMenu>() != nullptr; }, 600))
      << "the score screen did not lead to the chapters menu";
  engine::GameObject* chaptersBack = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        chaptersBack = HeadlessDriver::Find("BackButton", engine::IncludeInactive::No);
        engine::GameObject* top =
            chaptersBack != nullptr
                ? engine::EventSystem::Raycast(HeadlessDriver::ScreenPointOf(*chaptersBack)).gameObject.Get()
                : nullptr;
        cover = top != nullptr ? top->GetName() : "nothing";
        return top != nullptr && (top == chaptersBack || top->IsChildOf(chaptersBack));
      },
      600, pressNext))
      << cover << " stays over the chapters menu's back button";
  // The main menu sets the master volume from the settings: the volume while sounds are on.
  const auto app = ContainerManager::Find<Marivel::Application::ApplicationManager>();
  ASSERT_NE(app, nullptr);
  app->GetApplicationSettings().Volume = 0.6f;
  engine::AudioListener::SetVolume(0.1f);
  ASSERT_TRUE(HeadlessDriver::Click(chaptersBack));
  ASSERT_TRUE(RunUntil([] { return MainMenu() != nullptr; }, 600)) << "the chapters menu did not lead to the main menu";
  EXPECT_TRUE(Marivel::LevelsUtils::IsCompleted(firstLevel));
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);

  // The player quits (the progress is saved on the way out); the next start of the same data
  // folder opens the main menu at once.
  platform::rx::ApplicationEvents::Quit();
  HeadlessDriver::Frames(30);
  engine::StaticResets::RunAll();
  engine::Application::SetDebugBuild(false);
  StartGame();
  ASSERT_TRUE(RunUntil(
      [] {
        return MainMenu() != nullptr || Creation() != nullptr || ContainerManager::Contains<Marivel::BattleManager>();
      },
      6000));
  EXPECT_NE(MainMenu(), nullptr) << "a returning player starts in the main menu";
  EXPECT_EQ(Creation(), nullptr);
  EXPECT_TRUE(Marivel::LevelsUtils::IsCompleted(firstLevel));
}

} // namespace

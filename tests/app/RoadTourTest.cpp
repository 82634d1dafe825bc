// The road to a battle in the game as it runs, on SDL's offscreen driver with the local backend:
// start-up logs in, the chapters menu opens, a chapter's level list, a level's details and the
// team window (a friend's dancer and a booster, the projection) lead to a story battle danced by
// autoplay and back to the chapters menu with the level completed, the energy and the booster
// spent once on the backend; then a Diror Udezez song after its chapter is bought. Everything is
// pressed with the mouse through the event system, and each screen is photographed for the tour.

#include "app/Autoplay.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/economy/PlayFabEconomyManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "battle/manager/BattleManager.h"
#include "character_menu/team/CharacterSelectionWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/ApplicationInstaller.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "game/startup/StartupComposition.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/chapters/AdditionalLevelRewardsPopup.h"
#include "menus/chapters/ChaptersMenu.h"
#include "menus/dironudezez/DanceValleyMenu.h"
#include "menus/dironudezez/UnlockDanceValleyChapterPopup.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"
#include "foundation/popups/WarningPopupView.h"
#include "tests/app/support/TourFixture.h"
#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Marivel::Application::ApplicationScenes;
using Marivel::Data::TableDatabase::Records::BuffType;

constexpr float Step = 1.0f / 30.0f;

class RoadTour : public Marivel::Testing::TourFixture<> {
protected:
  void Start(engine::SystemLanguage language, int width, int height) {
    ASSERT_NO_FATAL_FAILURE(
        Open("road", language, width, height, {.where = Marivel::Testing::FramePause::OutsideBattles}));
    // Start-up ends on the chapters menu's doorstep: the main menu's button is the way in.
    StartUpToLogIn();
    ASSERT_TRUE(
        RunUntil([this] { return startedUp && Account() != nullptr && Account()->Characters.size() >= 2; }, 120.0f))
        << "start-up did not log in with dancers";
    auto& settings = App()->GetApplicationSettings();
    settings.TutorialEnabled = false;
    settings.EventTutorialEnabled = false;
    // Diror Udezez (and with it the boosters) opens at a later player level.
    settings.UnlockedModes.push_back(Marivel::GameMode::DanceValley);
    Marivel::Tutorial::TutorialManager::SetTutorialEnabled(false);
    // Danced faster than the server's clock runs.
    Marivel::Game::StartupComposition::LocalBackend()->SetDanceTimeCheck(platform::playfab::DanceTimeCheck::Off);
  }

  static std::shared_ptr<Marivel::PlayerAccount> Account() {
    const auto app = App();
    return app != nullptr ? app->PlayerAccountAs<Marivel::PlayerAccount>() : nullptr;
  }
  static std::shared_ptr<Marivel::BattleManager> Battle() { return ContainerManager::Find<Marivel::BattleManager>(); }

  // The battles are danced by autoplay.
  void Frame() override {
    TourFixture::Frame();
    if (const auto battle = Battle()) {
      autoplay.Answer(*battle);
    }
  }
  // The road waits in game seconds.
  static int FramesIn(float seconds) {
    int frames = 0;
    for (float t = 0.0f; t < seconds; t += Step) {
      ++frames;
    }
    return frames;
  }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return TourFixture::RunUntil(done, FramesIn(seconds));
  }
  void Settle(float seconds = 0.6f) { Frames(FramesIn(seconds)); }

  // A friend who has accepted the player, with dancers saved on the backend.
  std::string MakeFriend() {
    auto server = Marivel::Game::StartupComposition::LocalBackend();
    platform::playfab::servertest::Session buddy(server, "road-friend-device");
    buddy.Script("grantDefaultCharacters");
    buddy.SaveHeld("PlayerCharacters", "Character");
    buddy.Script("sendFriendRequest", nlohmann::json{{"FriendPlayFabId", Account()->PlayFabId()}});
    bool accepted = false;
    Marivel::PlayFabCloudScriptManager::AcceptFriendRequest(buddy.login.PlayFabId, [&accepted] { accepted = true; });
    EXPECT_TRUE(RunUntil([&accepted] { return accepted; }, 30.0f)) << "the friend request was not accepted";
    return buddy.login.PlayFabId;
  }

  void BuyBooster() {
    bool bought = false;
    Marivel::PlayFabEconomyManager::PurchaseItem(
        "5002", Marivel::MarketCategory::Market, "HC", 10,
        [&bought](const auto&) {
          Marivel::PlayFabUserManager::RefreshInventoryAndCurrencies([&bought] { bought = true; });
        },
        [](const auto& error) { ADD_FAILURE() << "the booster was not bought: " << error.ErrorMessage; });
    ASSERT_TRUE(RunUntil([&bought] { return bought; }, 30.0f));
  }

  // The team: both slots filled with the player's own dancers, then the slot of the friend's
  // dancer's sex given to the friend.
  void FillSlots(Marivel::CharacterSelectionWindow& team) {
    using Marivel::Sexes;
    for (Sexes sex : {Sexes::Female, Sexes::Male}) {
      if (team.SlotView(sex)->IsEmpty()) {
        for (const auto& [dancer, tile] : team.CharacterViews()) {
          if (Marivel::CharacterSelectionWindow::SexOf(dancer) == sex) {
            Click(tile.Get()->TileButton());
            break;
          }
        }
      }
    }
  }

  void PickTeam(Marivel::CharacterSelectionWindow& team) {
    using Marivel::Sexes;
    FillSlots(team);
    ASSERT_FALSE(team.FriendsCharacterViews().empty()) << "no friend's dancer is offered";
    const auto& [lent, friendTile] = *team.FriendsCharacterViews().begin();
    const Sexes sex = Marivel::CharacterSelectionWindow::SexOf(lent);
    Click(team.SlotView(sex)->TileButton());
    EXPECT_TRUE(team.SlotView(sex)->IsEmpty());
    EXPECT_FALSE(team.StartButton()->Interactable()) << "one dancer is no team";
    Click(friendTile.Get()->TileButton());
    EXPECT_EQ(team.FriendsCharacter(), lent);
    EXPECT_TRUE(team.StartButton()->Interactable());
  }

  void BackToChaptersAfterTheBattle() {
    auto hud = [] {
      const auto battle = Battle();
      return battle != nullptr ? dynamic_cast<Marivel::GUI::BattleUIManager*>(battle->BattleUI()) : nullptr;
    };
    bool left = false;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (Scene() == "ChaptersMenu" || Scene() == "DanceValley") {
            return left;
          }
          const auto dialogs = ContainerManager::Find<Marivel::DialogManager>();
          if (auto* rewards = dialogs != nullptr ? dialogs->GetDialog<Marivel::PostMatchRewardsPopup>() : nullptr) {
            if (rewards->NextButton() != nullptr && rewards->NextButton()->IsInteractable() &&
                engine::CanvasGroup::EffectiveAlpha(rewards->NextButton()->gameObject()) >= 0.99f) {
              engine::HeadlessDriver::Click(rewards->NextButton()->gameObject());
            }
          } else if (Marivel::GUI::BattleUIManager* ui = hud(); ui != nullptr && ui->GameEndCanvas() != nullptr &&
                                                                ui->GameEndCanvas()->ActiveInHierarchy() && !left) {
            // The result screen's Back, by mouse: back to the menu the level was chosen in.
            if (engine::GameObject* back = engine::HeadlessDriver::Find("BackButton", engine::IncludeInactive::No);
                back != nullptr && back->IsChildOf(ui->GameEndCanvas())) {
              left = engine::HeadlessDriver::Click(back);
            }
          }
          return false;
        },
        900.0f))
        << "the battle did not come back to its menu (now in " << Scene() << ")";
  }

  void Road(engine::SystemLanguage language, int width, int height);

  Marivel::App::Autoplay autoplay;
};

void RoadTour::Road(engine::SystemLanguage language, int width, int height) {
  Start(language, width, height);
  if (HasFatalFailure()) {
    return;
  }
  const auto account = Account();
  const std::string friendId = MakeFriend();
  BuyBooster();
  const int energyBefore = account->GetEnergy(Marivel::ResourceType::BE)->Value;
  const int boostersBefore = account->Inventory.GetAmountOfItem("5002");
  ASSERT_GE(boostersBefore, 1);
  const std::size_t ownedBefore = account->Characters.size();
  // The friend's request came in as a notification; it is answered by now.
  Settle(0.5f);
  ContainerManager::Find<Marivel::DialogManager>()->CloseAllOpenedDialogs();

  // The main menu's Story button loads the chapters menu by name.
  Marivel::Application::Services::ScenesLoader::LoadScene(ApplicationScenes::ChaptersMenu, 0, true, false);
  Marivel::MainMenu::ChaptersMenu* menu = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] { return (menu = Find<Marivel::MainMenu::ChaptersMenu>()) != nullptr && menu->IsCharacterInitialized(); },
      30.0f));
  Settle(1.0f);
  auto* carousel = Find<Marivel::MainMenu::PagingScroll>();
  ASSERT_NE(carousel, nullptr);
  ASSERT_EQ(carousel->ChaptersViews().size(), 3u);
  // Centred on the first card: 1, 0.85, 0.7, and a drag of the mouse turns one page.
  EXPECT_NEAR(carousel->ChaptersViews()[1]->ObjectToHide()->transform()->LocalScale().x, 0.85f, 0.01f);
  EXPECT_NEAR(carousel->ChaptersViews()[2]->ObjectToHide()->transform()->LocalScale().x, 0.7f, 0.01f);
  engine::HeadlessDriver::SendPointerPath({{1200.0f, 540.0f}, {1100.0f, 540.0f}, {900.0f, 540.0f}, {700.0f, 540.0f}});
  Settle(1.2f);
  EXPECT_EQ(carousel->SelectedPage(), 1);
  EXPECT_NEAR(carousel->ChaptersViews()[0]->ObjectToHide()->transform()->LocalScale().x, 0.85f, 0.01f);
  EXPECT_NEAR(carousel->ChaptersViews()[1]->ObjectToHide()->transform()->LocalScale().x, 1.0f, 0.01f);
  Capture("chapters-menu");
  engine::HeadlessDriver::SendPointerPath({{700.0f, 540.0f}, {800.0f, 540.0f}, {1000.0f, 540.0f}, {1200.0f, 540.0f}});
  Settle(1.2f);
  ASSERT_EQ(carousel->SelectedPage(), 0);

  Click(carousel->ChaptersViews()[0]->CardButton());
  Settle(0.6f);
  auto* list = Find<Marivel::Scripts::ChaptersMenu::ChapterPopup>();
  ASSERT_TRUE(list != nullptr && list->gameObject()->ActiveSelf());
  ASSERT_EQ(list->LevelViews().size(), 5u);
  EXPECT_EQ(list->PassedOnSAmountText()->GetText(), "0/5");
  EXPECT_TRUE(list->LevelViews()[1]->LockParent()->ActiveSelf());
  Capture("chapter-levels");

  Click(list->LevelViews()[0]->Button());
  Settle(0.6f);
  auto* details = Find<Marivel::MainMenu::LevelDetailsPopup>();
  ASSERT_TRUE(details != nullptr && details->gameObject()->ActiveSelf());
  EXPECT_EQ(details->TitleText()->GetText(), "Level 1");
  EXPECT_TRUE(details->UnrankedGroup()->ActiveSelf());
  Capture("level-details");
  // The level's achievements, read from the title data.
  Click(details->AchievementsButton());
  Marivel::AdditionalLevelRewardsPopup* achievements = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        achievements =
            ContainerManager::Find<Marivel::DialogManager>()->GetDialog<Marivel::AdditionalLevelRewardsPopup>();
        return achievements != nullptr;
      },
      20.0f))
      << "the achievements did not open";
  Settle(0.3f);
  EXPECT_EQ(achievements->Tiles(0).size(), 3u);
  EXPECT_EQ(achievements->Tiles(2).size(), 1u);
  Capture("level-achievements");
  Click(achievements->CloseButton());

  Click(details->StartButton());
  auto* team = Find<Marivel::CharacterSelectionWindow>();
  ASSERT_TRUE(team != nullptr && team->IsShown());
  PickTeam(*team);
  Click(team->BuffTile(BuffType::Combo)->BuffToggle());
  ASSERT_EQ(team->SelectedBuffs().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return team->Projection()->EventsLoaded(); }, 20.0f));
  Settle(0.5f);
  EXPECT_GT(team->Projection()->Slider()->Value(), 0.0f);
  Capture("team-selection");

  Click(team->StartButton());
  ASSERT_TRUE(RunUntil([] { return Battle() != nullptr; }, 60.0f)) << "the battle did not load";
  EXPECT_EQ(App()->StageId, 0);
  BackToChaptersAfterTheBattle();
  ASSERT_TRUE(RunUntil([&] { return Find<Marivel::MainMenu::ChaptersMenu>() != nullptr; }, 30.0f));
  Settle(1.0f);
  EXPECT_TRUE(Marivel::LevelsUtils::IsCompleted(0));
  // Spent once on the backend, as the account read it back.
  bool refreshed = false;
  Marivel::PlayFabUserManager::RefreshInventoryAndCurrencies([&refreshed] { refreshed = true; });
  ASSERT_TRUE(RunUntil([&refreshed] { return refreshed; }, 20.0f));
  const int energyNow = account->GetEnergy(Marivel::ResourceType::BE)->Value;
  EXPECT_TRUE(energyNow == energyBefore - 4 || energyNow == energyBefore - 3) << energyBefore << " -> " << energyNow;
  EXPECT_EQ(account->Inventory.GetAmountOfItem("5002"), boostersBefore - 1);
  // The friend's dancer danced one battle; it is none of the player's.
  EXPECT_EQ(account->Characters.size(), ownedBefore);
  EXPECT_EQ(account->CurrentFriendsCharacter, nullptr);
  EXPECT_FALSE(friendId.empty());

  // A start the backend refuses for another reason than energy (this friend has helped already)
  // closes the blocker and says so.
  auto* again = Find<Marivel::MainMenu::ChaptersMenu>();
  again->OnLevelSelected(Marivel::LevelsDatabase::GetLevelById(1));
  again->OnCharactersSelected(account->CurrentCharacters, {}, friendId, account->Characters.front());
  EXPECT_TRUE(again->IsWaitingForServer());
  ASSERT_TRUE(RunUntil([&] { return !again->IsWaitingForServer(); }, 20.0f)) << "the blocker stayed up";
  auto* warning = ContainerManager::Find<Marivel::DialogManager>()->GetDialog<Marivel::WarningPopupView>();
  ASSERT_NE(warning, nullptr);
  Capture("start-refused");
  EXPECT_EQ(Scene(), "ChaptersMenu");
  ContainerManager::Find<Marivel::DialogManager>()->CloseAllOpenedDialogs();

  // Diror Udezez: the second song, bought, then danced.
  auto server = Marivel::Game::StartupComposition::LocalBackend();
  ASSERT_TRUE(platform::playfab::servertest::Sql(
      (dataDir / "backend.sqlite").string(),
      "UPDATE currencies SET balance = 2000 WHERE code = 'SC' AND player_id = '" + account->PlayFabId() + "'"));
  refreshed = false;
  Marivel::PlayFabUserManager::RefreshInventoryAndCurrencies([&refreshed] { refreshed = true; });
  ASSERT_TRUE(RunUntil([&refreshed] { return refreshed; }, 20.0f));
  Marivel::Application::Services::ScenesLoader::LoadScene(ApplicationScenes::DanceValley, 0, true, false);
  Marivel::MainMenu::DanceValleyMenu* valley = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (valley = Find<Marivel::MainMenu::DanceValleyMenu>()) != nullptr; }, 30.0f));
  Settle(0.5f);
  ASSERT_EQ(valley->LevelsViews().size(), 3u);
  // The first song opens on Waterfall, which it offers only at Medium: the level to play exists.
  ASSERT_NE(valley->LevelToPlay(), nullptr);
  EXPECT_EQ(valley->SelectedQTEType(), Marivel::QTEType::Waterfall);
  EXPECT_EQ(valley->LevelToPlay()->Id, 101);
  EXPECT_EQ(App()->StageId, valley->LevelToPlay()->Id);
  Capture("valley-menu");
  Click(valley->LevelsViews()[1]->Button());
  EXPECT_FALSE(valley->IsSelectedUnlocked());
  engine::GameObject* buy = engine::HeadlessDriver::Find("PurchaseButton", engine::IncludeInactive::No);
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(engine::HeadlessDriver::Click(buy));
  Settle(0.3f);
  auto* unlock = ContainerManager::Find<Marivel::DialogManager>()->GetDialog<Marivel::UnlockDanceValleyChapterPopup>();
  ASSERT_NE(unlock, nullptr);
  Capture("valley-unlock");
  Click(unlock->PurchaseButton());
  ASSERT_TRUE(RunUntil([&] { return valley->IsSelectedUnlocked(); }, 30.0f)) << "the song was not bought";
  Settle(0.5f);
  ASSERT_NE(valley->LevelToPlay(), nullptr);
  EXPECT_EQ(valley->SelectedQTEType(), Marivel::QTEType::Waterfall);
  const int valleyLevel = valley->LevelToPlay()->Id;
  Capture("valley-song");
  engine::GameObject* confirm = engine::HeadlessDriver::Find("ConfirmButton", engine::IncludeInactive::No);
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(engine::HeadlessDriver::Click(confirm));
  Settle(0.3f);
  auto* valleyTeam = Find<Marivel::CharacterSelectionWindow>();
  ASSERT_TRUE(valleyTeam != nullptr && valleyTeam->IsShown());
  FillSlots(*valleyTeam);
  EXPECT_TRUE(valleyTeam->StartButton()->Interactable());
  Click(valleyTeam->StartButton());
  ASSERT_TRUE(RunUntil([] { return Battle() != nullptr; }, 60.0f)) << "the Diror Udezez battle did not load";
  EXPECT_EQ(App()->StageId, valleyLevel);
  BackToChaptersAfterTheBattle();
  EXPECT_TRUE(RunUntil([&] { return Marivel::LevelsUtils::IsCompleted(valleyLevel); }, 30.0f));
  EXPECT_TRUE(camera->Clean()) << camera->Report();
  camera->WriteMissingArt("road");
}

TEST_F(RoadTour, StoryAndValleyEn) { Road(engine::SystemLanguage::English, 1920, 1080); }
TEST_F(RoadTour, StoryAndValleyRu) { Road(engine::SystemLanguage::Russian, 1280, 720); }

} // namespace

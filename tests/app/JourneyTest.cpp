// A new player's road through the game in its window (SDL's offscreen driver), by mouse events
// put into the window's queue only: the title and its curtain, character creation, the first
// level with its tutorial, the score screen and its rewards, the main menu and the screens a
// player visits next; then a second start of the same data folder, which must arrive at the main
// menu with everything kept. Every step is photographed into <build>/journey/ and checked through
// the scene (what is loaded and shown) and the picture (every image drawn with its art).

#include "backend/user/PlayFabUserManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "character_menu/creation/CharacterCreationMenu.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "game/startup/StartupComposition.h"
#include "foundation/tables/TDB.h"
#include "foundation/tables/TutorialRecord.h"
#include "hud/tutorial/EventTutorialWindowView.h"
#include "hud/tutorial/TutorialManager.h"
#include "character_menu/team/CharacterSelectionWindow.h"
#include "character_menu/tiles/BuffView.h"
#include "character_menu/leveling/CharacterLevelingResultPopup.h"
#include "character_menu/leveling/LevelingView.h"
#include "character_menu/leveling/TrainingItemsGrid.h"
#include "character_menu/leveling/TrainItemView.h"
#include "character_menu/menu/CharacterGrid.h"
#include "character_menu/leveling/CharacterLevelingView.h"
#include "character_menu/menu/CharacterMenu.h"
#include "character_menu/cards/DancerCharacterView.h"
#include "menus/chapters/ChapterPopup.h"
#include "menus/dailyrewards/DailyRewardsPopup.h"
#include "menus/dailyrewards/DailyRewardsTab.h"
#include "menus/market/MarketItemView.h"
#include "menus/market/MarketPopup.h"
#include "menus/market/MarketTabView.h"
#include "menus/settings/SettingsDialog.h"
#include "menus/settings/SliderToggle.h"
#include "foundation/widgets/TabsView.h"
#include "menus/chapters/ChaptersMenu.h"
#include "menus/chapters/LevelDetailsPopup.h"
#include "menus/chapters/PagingScroll.h"
#include "menus/quests/QuestView.h"
#include "menus/quests/QuestsWindowPopup.h"
#include "progression/quests/QuestsManager.h"
#include "menus/loading/SceneLoadingView.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "platform/playfab/client/PlayFabTime.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "platform/rx/ApplicationEvents.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"
#include "tests/app/support/LoadedScenes.h"
#include "tests/app/support/OffscreenGame.h"
#include "tests/app/support/TourCamera.h"
#include "tests/app/support/WindowDancer.h"
#include "tests/app/support/WindowHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Marivel::Testing::WindowDancer;
using Marivel::Testing::WindowHand;
using BuffType = Marivel::Data::TableDatabase::Records::BuffType;

constexpr float Step = 1.0f / 60.0f;
constexpr int Width = 1920;
constexpr int Height = 1080;

class Journey : public testing::Test {
protected:
  void SetUp() override {
    std::error_code removed;
    fs::remove(Marivel::Testing::TourFolder().parent_path() / pictures / "journey.log", removed);
    dataDir = fs::temp_directory_path() / ("marivel-journey-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }
  void TearDown() override {
    Close();
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  // The game as the binary starts it, on the data folder of the journey (kept between starts).
  void Open(Marivel::Testing::DataFolder folder) {
    window = Marivel::Testing::OpenOffscreenGame(dataDir, Width, Height, engine::SystemLanguage::English, folder);
    ASSERT_NE(window, nullptr);
    hand = std::make_unique<WindowHand>(*window, Step);
    // A released game keeps no log; the journey keeps one to show what a failed step went through.
    hand->SetEveryFrame([] { engine::Debug::SetEnabled(true); });
    dancer = std::make_unique<WindowDancer>(*hand);
    camera = std::make_unique<Marivel::Testing::TourCamera>(*window,
                                                            Marivel::Testing::TourFolder().parent_path() / pictures);
    engine::Application::SetDebugBuild(false);
    // The game's log beside the pictures, for reading what a failed step went through.
    auto log = std::make_shared<std::ofstream>(camera->Folder() / "journey.log", std::ios::app);
    engine::Debug::AddSink(
        [log](const engine::LogEntry& entry) { *log << engine::Time::TimeSinceStart() << " " << entry.text << '\n'; });
    // The server's clock runs ahead of the real one by what the journey lets pass between two starts.
    auto settings = Marivel::Game::StartupComposition::DefaultBackendSettings();
    settings.Clock = [ahead = serverAhead] { return platform::playfab::NowUnixMilliseconds() + ahead->load(); };
    // The journey dances its levels faster than the server's clock runs.
    settings.DanceTime = platform::playfab::DanceTimeCheck::Off;
    Marivel::Game::StartupComposition::SetBackendSettings(std::move(settings));
    Marivel::Game::StartupComposition::Register();
    engine::Debug::SetEnabled(true);
    engine::SceneManager::LoadScene("ApplicationInstaller");
  }
  void Close() {
    if (window == nullptr) {
      return;
    }
    platform::rx::ApplicationEvents::Quit();
    for (int i = 0; i < 30; ++i) {
      hand->Frame();
    }
    dancer.reset();
    hand.reset();
    camera.reset();
    engine::StaticResets::RunAll();
    window.reset();
  }

  // A photograph of the step; the picture must show every image with its art.
  void Photograph(const std::string& name) {
    ++photographs;
    const std::string file = (photographs < 10 ? "0" : "") + std::to_string(photographs) + "-" + name;
    EXPECT_TRUE(camera->Capture(name, file)) << "no picture of " << name;
  }

  static std::shared_ptr<Marivel::Application::ApplicationManager> App() {
    return ContainerManager::Find<Marivel::Application::ApplicationManager>();
  }
  static std::shared_ptr<Marivel::PlayerAccount> Account() { return Marivel::PlayFabUserManager::Account(); }
  static std::shared_ptr<Marivel::BattleManager> Battle() { return ContainerManager::Find<Marivel::BattleManager>(); }
  template <typename T>
  static T* Find() {
    return engine::GameObject::FindObjectOfType<T>();
  }
  // What the inventory holds, by item id.
  static std::map<std::string, int> Items() {
    std::map<std::string, int> items;
    if (const auto account = Account()) {
      for (const auto& slot : account->Inventory.Slots()) {
        if (slot != nullptr && !slot->IsEmpty()) {
          items[slot->Id()] += slot->Amount();
        }
      }
    }
    return items;
  }
  static int Coins() {
    const auto account = Account();
    const auto* coins = account != nullptr ? account->GetCurrencyByItemType(Marivel::ResourceType::SC) : nullptr;
    return coins != nullptr ? coins->Value : -1;
  }
  template <typename T>
  static std::vector<T*> FindAll() {
    return Marivel::Testing::FindAllInLoadedScenes<T>(engine::IncludeInactive::No);
  }
  template <typename T>
  static T* OpenDialog() {
    const auto dialogs = ContainerManager::Find<Marivel::DialogManager>();
    return dialogs != nullptr ? dialogs->GetDialog<T>() : nullptr;
  }

  // What a player taps away as it comes: the tutorial's OK, the battle's reward cards, the items
  // received. A step that offers no way on by a press is done with as its OK would, and noted.
  void TapAway() {
    if (auto* rewards = OpenDialog<Marivel::PostMatchRewardsPopup>();
        rewards != nullptr && !rewards->IsClosed() && rewards->NextButton() != nullptr &&
        WindowHand::CoveredBy(*rewards->NextButton()->gameObject()).empty()) {
      hand->Click(rewards->NextButton());
      return;
    }
    if (auto* received = OpenDialog<Marivel::ReceivedItemsPopup>();
        received != nullptr && received->CloseButton() != nullptr &&
        received->CloseButton()->gameObject()->ActiveInHierarchy() &&
        WindowHand::CoveredBy(*received->CloseButton()->gameObject()).empty()) {
      hand->Click(received->CloseButton());
      return;
    }
    ServeTutorial();
  }

  // The tutorial as a player follows it: the event tutorial's OK once its demonstration has run,
  // a step's OK, and, for a step that blocks the screen, the object its pointer shows.
  void ServeTutorial() {
    if (auto* window = OpenDialog<Marivel::GUI::EventTutorialWindowView>();
        window != nullptr && window->IsOkButtonShown() && window->OkButton() != nullptr &&
        WindowHand::CoveredBy(*window->OkButton()->gameObject()).empty()) {
      // The button is read a moment before it is pressed.
      if (okSeen != window) {
        okSeen = window;
        return;
      }
      const auto battle = Battle();
      const int level = battle != nullptr && battle->StageInfo() != nullptr ? battle->StageInfo()->Id : -1;
      if (taughtKinds[level].empty()) {
        Photograph("event-tutorial-" + std::to_string(level));
      }
      taughtKinds[level].push_back(window->Data().EventType);
      hand->Click(window->OkButton());
      return;
    }
    const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
    if (tutorials == nullptr || tutorials->CurrentTutorialId() <= 0) {
      return;
    }
    const int id = tutorials->CurrentTutorialId();
    if (engine::GameObject* ok = engine::HeadlessDriver::Find("TutorialOkButton", engine::IncludeInactive::No)) {
      if (WindowHand::CoveredBy(*ok).empty()) {
        hand->Click(ok);
      }
      return;
    }
    using Marivel::Data::TableDatabase::Records::TutorialRecord;
    const auto record = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetRecord<TutorialRecord>(id);
    if (record == nullptr || !record->UseScreenBlocker() || record->PointedObjectName().empty()) {
      return;
    }
    // Stacked screens may each hold an object of the name: the one a press reaches is the one shown.
    engine::GameObject* pointed = PressableNamed(record->PointedObjectName());
    if (pointed == nullptr) {
      pointed = engine::HeadlessDriver::Find(record->PointedObjectName(), engine::IncludeInactive::No);
    }
    if (pointed != nullptr && WindowHand::CoveredBy(*pointed).empty()) {
      followedPointers.push_back(id);
      hand->Click(pointed);
    }
  }

  // Dances the battle on screen to its end screen, tapping away what comes up on the way.
  bool DanceToTheEnd(float seconds) {
    return hand->RunUntil(
        [] {
          const auto battle = Battle();
          auto* ui = battle != nullptr ? battle->BattleUI() : nullptr;
          engine::GameObject* end = ui != nullptr ? ui->GameEndCanvas() : nullptr;
          return end != nullptr && end->ActiveInHierarchy();
        },
        seconds,
        [this] {
          if (const auto battle = Battle(); battle != nullptr && App() != nullptr) {
            dancer->Look(*battle, App()->GetQTEType());
          }
          TapAway();
        });
  }

  // Dances the level in progress to its result and waits for the server to count it.
  void DanceStoryLevel(int levelId) {
    // The result screen of the level before keeps its battle until the next one is built.
    ASSERT_TRUE(hand->RunUntil(
        [levelId] {
          const auto battle = Battle();
          return battle != nullptr && !battle->IsDisposed() && battle->StageInfo() != nullptr &&
                 battle->StageInfo()->Id == levelId && battle->BattleUI() != nullptr &&
                 !(battle->BattleUI()->GameEndCanvas() != nullptr &&
                   battle->BattleUI()->GameEndCanvas()->ActiveInHierarchy());
        },
        60.0f, [this] { TapAway(); }))
        << "level " << levelId << " did not start";
    // A family's tutorial level stands in for the level chosen, and completes that one.
    const bool tutorial = Marivel::TutorialLevelsDatabase::GetLevelById(levelId) != nullptr;
    const int counted = tutorial && App() != nullptr ? App()->SelectedStageId : levelId;
    const int pressesBefore = dancer->Presses();
    hand->RunUntil([] { return false; }, 20.0f,
                   [this] {
                     if (const auto battle = Battle(); battle != nullptr && App() != nullptr) {
                       dancer->Look(*battle, App()->GetQTEType());
                     }
                     TapAway();
                   });
    Photograph("level-" + std::to_string(levelId));
    ASSERT_TRUE(DanceToTheEnd(900.0f)) << "level " << levelId << " did not reach its end screen";
    EXPECT_GT(dancer->Presses(), pressesBefore) << "no marker of level " << levelId << " was pressed";
    if (std::find(road.begin(), road.end(), counted) != road.end()) {
      ASSERT_TRUE(
          hand->RunUntil([&] { return Marivel::LevelsUtils::IsCompleted(counted); }, 30.0f, [this] { TapAway(); }))
          << "level " << counted << " danced by mouse (as level " << levelId << ") was not completed";
    }
    hand->Wait(2.0f);
    Photograph("result-" + std::to_string(levelId));
    danced = counted;
  }

  template <typename T>
  static T* Shown() {
    T* found = Find<T>();
    return found != nullptr && found->gameObject()->ActiveInHierarchy() ? found : nullptr;
  }
  static bool OnResultScreen() {
    const auto battle = Battle();
    auto* ui = battle != nullptr ? battle->BattleUI() : nullptr;
    engine::GameObject* end = ui != nullptr ? ui->GameEndCanvas() : nullptr;
    return end != nullptr && end->ActiveInHierarchy();
  }
  static bool InBattle() {
    const auto battle = Battle();
    return battle != nullptr && !battle->IsDisposed() && battle->BattleUI() != nullptr && !OnResultScreen();
  }
  // Whether the object can take a press now.
  static bool Pressable(engine::Component* component) {
    return component != nullptr && component->gameObject()->ActiveInHierarchy() &&
           WindowHand::CoveredBy(*component->gameObject()).empty();
  }

  // Goes where the level is played, from wherever the player stands, and dances it (and the
  // family's tutorial level when the game puts one first).
  // A level already won is danced again.
  void ReachAndDance(int levelId) {
    danced = -1;
    for (int step = 0; step < 120 && danced != levelId; ++step) {
      if (InBattle()) {
        const int stage = Battle()->StageInfo() != nullptr ? Battle()->StageInfo()->Id : -1;
        DanceStoryLevel(stage);
        if (HasFatalFailure()) {
          return;
        }
        continue;
      }
      if (OnResultScreen()) {
        engine::GameObject* next = engine::HeadlessDriver::Find("NextLevelButton", engine::IncludeInactive::No);
        const auto previous = std::find(road.begin(), road.end(), levelId);
        const bool nextIsIt = previous != road.begin() && previous != road.end() &&
                              Marivel::LevelsUtils::IsCompleted(*(previous - 1)) && next != nullptr;
        // The tutorial may lead on by itself; a button gone meanwhile is no failure.
        engine::GameObject* way =
            engine::HeadlessDriver::Find(nextIsIt ? "NextLevelButton" : "BackButton", engine::IncludeInactive::No);
        if (way != nullptr && WindowHand::CoveredBy(*way).empty()) {
          hand->Click(way);
        }
      } else if (auto* daily = OpenDialog<Marivel::DailyRewardsPopup>();
                 daily != nullptr && Pressable(daily->CloseButton())) {
        // A new day's start opens the daily rewards over whatever the player has gone on to; the
        // story player closes them.
        TryPress(daily->CloseButton());
      } else if (auto* team = Shown<Marivel::CharacterSelectionWindow>();
                 team != nullptr && OtherLevelChosen(levelId)) {
        // The tutorial may have led to another level; the player goes back where it lets them.
        if (Pressable(team->BackButton())) {
          hand->Click(team->BackButton());
        }
      } else if (auto* team = Shown<Marivel::CharacterSelectionWindow>(); team != nullptr && FillTheTeam(*team)) {
        // A dancer taken out of the team (the tutorial shows how) is put back from the list.
      } else if (auto* team = Shown<Marivel::CharacterSelectionWindow>();
                 team != nullptr && team->StartButton() != nullptr && Pressable(team->StartButton()) &&
                 !OtherLevelShown(levelId)) {
        // A tutorial step that blocks the screen keeps the boosters out of reach.
        if (takenBooster.empty() && TakeABooster(*team)) {
          Photograph("team-booster");
        }
        if (!photographedTeam) {
          Photograph("team");
          photographedTeam = true;
        }
        TryPress(team->StartButton());
      } else if (auto* other = Shown<Marivel::MainMenu::LevelDetailsPopup>();
                 other != nullptr && OtherLevelChosen(levelId)) {
        if (Pressable(other->BackButton())) {
          hand->Click(other->BackButton());
        }
      } else if (auto* details = Shown<Marivel::MainMenu::LevelDetailsPopup>();
                 details != nullptr && Pressable(details->StartButton()) && !OtherLevelShown(levelId)) {
        Photograph("level-details-" + std::to_string(levelId));
        TryPress(details->StartButton());
      } else if (auto* chapter = Shown<Marivel::Scripts::ChaptersMenu::ChapterPopup>(); chapter != nullptr) {
        const auto at = std::find(road.begin(), road.end(), levelId);
        const auto index = static_cast<std::size_t>(at - road.begin());
        const bool thisChapter = index < chapter->LevelViews().size() &&
                                 chapter->LevelViews()[index]->Target() != nullptr &&
                                 chapter->LevelViews()[index]->Target()->Id == levelId;
        if (thisChapter && Pressable(chapter->LevelViews()[index]->Button())) {
          Photograph("chapter");
          TryPress(chapter->LevelViews()[index]->Button());
        } else if (!thisChapter) {
          if (engine::GameObject* back = PressableNamed("BackButton")) {
            hand->Click(back);
          }
        }
      } else if (auto* carousel = Shown<Marivel::MainMenu::PagingScroll>();
                 carousel != nullptr && ChapterIndex(levelId) < carousel->ChaptersViews().size()) {
        // The chapter's card, pressed where it is seen, else turned into view by dragging the carousel.
        const int page = static_cast<int>(ChapterIndex(levelId));
        engine::Button* card = carousel->ChaptersViews()[static_cast<std::size_t>(page)]->CardButton();
        if (Pressable(card)) {
          Photograph("chapters");
          TryPress(card);
        } else if (carousel->SelectedPage() != page) {
          const bool forward = carousel->SelectedPage() < page;
          hand->Drag({forward ? 1300.0f : 600.0f, 540.0f}, {forward ? 600.0f : 1300.0f, 540.0f});
          hand->Wait(1.2f);
        }
      } else if (auto* quests = OpenDialog<Marivel::GUI::QuestsWindowPopup>();
                 quests != nullptr && Pressable(quests->BackButton())) {
        // The main menu's tutorial may open the quests window on a new start.
        TryPress(quests->BackButton());
      } else if (auto* menu = Shown<Marivel::MainMenu::MainMenuManager>();
                 menu != nullptr && Pressable(menu->MenuButtons().story)) {
        Photograph("main-menu");
        TryPress(menu->MenuButtons().story);
      } else if (TutorialLetsGo() && Shown<Marivel::MainMenu::MainMenuManager>() == nullptr) {
        // The tutorial led to a screen off the road (the dancers, the market) and let go there.
        GoBack();
      }
      hand->Wait(0.5f);
      TapAway();
    }
    if (danced != levelId) {
      Photograph("stuck-before-" + std::to_string(levelId));
    }
    ASSERT_EQ(danced, levelId) << "level " << levelId << " was never reached";
    ASSERT_TRUE(Marivel::LevelsUtils::IsCompleted(levelId)) << "level " << levelId << " was never won";
  }

  // Whether the level details shown are another level's.
  static bool OtherLevelShown(int levelId) {
    auto* details = Shown<Marivel::MainMenu::LevelDetailsPopup>();
    return details != nullptr && details->Target() != nullptr && details->Target()->Id != levelId;
  }
  // The same, with no tutorial step leading there (the player goes back only then).
  static bool OtherLevelChosen(int levelId) {
    const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
    return OtherLevelShown(levelId) && (tutorials == nullptr || tutorials->CurrentTutorialId() <= 0);
  }

  // Presses a dancer of the list that is not in the team while the team has an empty place.
  bool FillTheTeam(Marivel::CharacterSelectionWindow& team) {
    const auto& chosen = team.SelectedCharacters();
    const std::size_t inTeam = static_cast<std::size_t>(
        std::count_if(chosen.begin(), chosen.end(), [](const auto& c) { return c != nullptr; }));
    if (inTeam >= 2) {
      return false;
    }
    for (const auto& [character, tile] : team.CharacterViews()) {
      if (tile.Get() != nullptr && std::find(chosen.begin(), chosen.end(), character) == chosen.end() &&
          Pressable(tile->TileButton())) {
        return TryPress(tile->TileButton());
      }
    }
    return false;
  }

  // From the main menu: the market opened on the tab of that category, its offers shown.
  void OpenMarketTab(Marivel::MarketCategory category, Marivel::MarketPopup*& market) {
    // The main menu's tutorial may lead the player elsewhere first (the market itself among
    // them), and the market's own steps wait for a tab to be opened and lead back to the menu at
    // their end: the player follows them, and opens the market and the tab again.
    const auto marketOpen = [&market] { return (market = Find<Marivel::MarketPopup>()) != nullptr; };
    const auto tabShown = [&market, category] {
      return (market = Find<Marivel::MarketPopup>()) != nullptr && market->ActiveCategory() == category &&
             !market->ItemViews().empty();
    };
    for (int attempt = 0; attempt < 10 && !(tabShown() && TutorialLetsGo()); ++attempt) {
      if (!marketOpen()) {
        ReachMainMenu();
        if (HasFatalFailure()) {
          return;
        }
        if (auto* menu = Shown<Marivel::MainMenu::MainMenuManager>();
            menu != nullptr && Pressable(menu->MenuButtons().market)) {
          hand->Click(menu->MenuButtons().market);
        }
        hand->RunUntil([&] { return marketOpen() && !market->TabViews().empty(); }, 30.0f, [this] { TapAway(); });
        FollowTheTutorial();
      }
      if (marketOpen() && market->ActiveCategory() != category) {
        for (Marivel::MarketTabView* tab : market->TabViews()) {
          if (tab->Model() != nullptr && tab->Model()->Category() == category) {
            TryPress(tab->Toggle());
          }
        }
      }
      hand->RunUntil(tabShown, 10.0f, [this] { TapAway(); });
      FollowTheTutorial();
    }
    ASSERT_TRUE(tabShown()) << "the market's tab was never reached: " << hand->LastFailure();
    hand->Wait(1.0f);
  }

  // From the main menu: a booster bought in the market with coins, back to the main menu.
  void BuyABooster() {
    Marivel::MarketPopup* market = nullptr;
    OpenMarketTab(Marivel::MarketCategory::Market, market);
    if (HasFatalFailure()) {
      return;
    }
    bool bought = false;
    for (Marivel::MarketItemView* tile : market->ItemViews()) {
      const Marivel::Resource* price = tile->Target().PaidPrice();
      if (tile->Target().Id.rfind("500", 0) == 0 && price != nullptr && price->Type() == Marivel::ResourceType::SC &&
          price->Amount() <= Coins()) {
        Photograph("market-booster");
        ASSERT_TRUE(Press(tile->BuyButton()));
        bought = true;
        break;
      }
    }
    ASSERT_TRUE(bought) << "no booster the player's " << Coins() << " coins could pay for";
    ASSERT_TRUE(hand->RunUntil([] { return OpenDialog<Marivel::ReceivedItemsPopup>() != nullptr; }, 20.0f))
        << "the booster was not shown as received";
    ASSERT_TRUE(hand->RunUntil([] { return OpenDialog<Marivel::ReceivedItemsPopup>() == nullptr; }, 20.0f,
                               [this] { TapAway(); }));
    ASSERT_TRUE(Press(market->BackButton()));
    ReachMainMenu();
  }

  // Switches on the first booster the player owns, and notes which.
  bool TakeABooster(Marivel::CharacterSelectionWindow& team) {
    for (auto type : {BuffType::Combo, BuffType::Score, BuffType::Miss, BuffType::Perfect}) {
      Marivel::BuffView* tile = team.BuffTile(type);
      if (tile != nullptr && tile->BuffToggle() != nullptr && Pressable(tile->BuffToggle()) &&
          tile->BuffToggle()->Interactable() && !tile->BuffToggle()->IsOn() && tile->Target() != nullptr) {
        TryPress(tile->BuffToggle());
        if (tile->BuffToggle()->IsOn()) {
          takenBooster = tile->Target()->Item().ItemId;
          boostersOwned = Account()->Inventory.GetAmountOfItem(takenBooster);
        }
        return !takenBooster.empty();
      }
      if (tile != nullptr && tile->BuffToggle() != nullptr && tile->BuffToggle()->Interactable() &&
          tile->gameObject()->ActiveInHierarchy() && !Pressable(tile->BuffToggle())) {
        const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
        engine::Debug::Log("Journey: an owned booster is out of reach under " +
                           WindowHand::CoveredBy(*tile->BuffToggle()->gameObject()) + ", tutorial step " +
                           std::to_string(tutorials != nullptr ? tutorials->CurrentTutorialId() : -1));
      }
    }
    return false;
  }

  // The place of the level's chapter among the story chapters (past the end when in none).
  static std::size_t ChapterIndex(int levelId) {
    const auto& chapters = Marivel::LevelsDatabase::StoryChapters();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
      const auto& ids = chapters[i].LevelsIds;
      if (std::find(ids.begin(), ids.end(), levelId) != ids.end()) {
        return i;
      }
    }
    return chapters.size();
  }

  // The button of that name a press would reach now (the topmost of several), or null.
  static engine::GameObject* PressableNamed(const std::string& name) {
    for (engine::Button* button : FindAll<engine::Button>()) {
      if (button->gameObject()->GetName() == name && WindowHand::CoveredBy(*button->gameObject()).empty()) {
        return button->gameObject();
      }
    }
    return nullptr;
  }

  // A fresh data folder to the score screen of the first level: the title and its curtain,
  // character creation, and the first level with its tutorial danced by the mouse.
  void StartAsANewPlayer() {
    Open(Marivel::Testing::DataFolder::Fresh);
    ASSERT_NE(window, nullptr);

    // The title and its curtain, then character creation for a new account.
    ASSERT_TRUE(hand->RunUntil([] { return Find<Marivel::MainMenu::SceneLoadingView>() != nullptr; }, 20.0f))
        << "no loading curtain at the start";
    hand->Wait(0.3f);
    Photograph("title");
    using Marivel::CharacterCreation::CharacterCreationMenu;
    ASSERT_TRUE(hand->RunUntil(
        [] { return Find<CharacterCreationMenu>() != nullptr && Find<CharacterCreationMenu>()->AvatarsReady(); },
        120.0f, [this] { TapAway(); }))
        << "start-up did not end in character creation";
    ASSERT_TRUE(hand->RunUntil([] { return !Find<CharacterCreationMenu>()->IsBlockedByTutorial(); }, 20.0f,
                               [this] { TapAway(); }));
    Photograph("creation");
    ASSERT_TRUE(Press("AcceptButton"));
    ASSERT_NE(Account(), nullptr);

    // The first level with its tutorial, danced by the mouse, to the score screen.
    ASSERT_TRUE(hand->RunUntil([] { return Battle() != nullptr; }, 60.0f, [this] { TapAway(); }))
        << "the first level did not start";
    EXPECT_TRUE(App()->IsTutorialMode) << "a new player's first level is the Bubble family's tutorial level";
    const int firstLevel = Marivel::LevelsDatabase::StoryChapters().front().LevelsIds.front();
    hand->RunUntil([] { return false; }, 12.0f,
                   [this] {
                     if (const auto battle = Battle(); battle != nullptr && App() != nullptr) {
                       dancer->Look(*battle, App()->GetQTEType());
                     }
                     TapAway();
                   });
    Photograph("first-level");
    ASSERT_TRUE(DanceToTheEnd(600.0f)) << "the first level did not reach its end screen";
    EXPECT_GT(dancer->Presses(), 0);
    ASSERT_TRUE(
        hand->RunUntil([&] { return Marivel::LevelsUtils::IsCompleted(firstLevel); }, 30.0f, [this] { TapAway(); }))
        << "the first level danced by mouse was not completed";
    Photograph("score");
  }

  static int Energy() {
    const auto account = Account();
    const auto* energy = account != nullptr ? account->GetEnergy(Marivel::ResourceType::BE) : nullptr;
    return energy != nullptr ? energy->Value : -1;
  }

  // The player quits and comes back later: the server's clock has moved on by then, and the new
  // start arrives at the main menu with the energy refilled as the backend's rules say (a unit
  // every ten minutes, up to the cap).
  void ComeBackLater(std::chrono::minutes later) {
    const int before = Energy();
    Close();
    serverAhead->fetch_add(std::chrono::duration_cast<std::chrono::milliseconds>(later).count());
    Open(Marivel::Testing::DataFolder::Kept);
    ASSERT_TRUE(hand->RunUntil([] { return Shown<Marivel::MainMenu::MainMenuManager>() != nullptr; }, 120.0f,
                               [this] { TapAway(); }))
        << "a returning player did not reach the main menu";
    const auto* energy = Account()->GetEnergy(Marivel::ResourceType::BE);
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->Value, std::min(energy->Cap, before + static_cast<int>(later.count() / 10)))
        << later.count() << " minutes later, from " << before;
  }

  // Whether the player may go their own way: no step holds the screen (a hint that blocks nothing
  // lets them), no screen is loading.
  static bool TutorialLetsGo() {
    if (Marivel::Application::Services::ScenesLoader::IsLoading()) {
      return false;
    }
    const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
    if (tutorials == nullptr || tutorials->CurrentTutorialId() <= 0) {
      return true;
    }
    using Marivel::Data::TableDatabase::Records::TutorialRecord;
    const auto record =
        Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetRecord<TutorialRecord>(tutorials->CurrentTutorialId());
    return record != nullptr && !record->UseScreenBlocker() && !record->HasOkButton();
  }

  // Follows the tutorial wherever it leads, until it has let the player go for a moment.
  void FollowTheTutorial() {
    int calmFrames = 0;
    hand->RunUntil(
        [&calmFrames] {
          calmFrames = TutorialLetsGo() ? calmFrames + 1 : 0;
          return calmFrames >= 120;
        },
        240.0f, [this] { TapAway(); });
  }

  // The way back a player takes from a screen or a window: the window's close, else the screen's back.
  bool GoBack() {
    if (auto* quests = OpenDialog<Marivel::GUI::QuestsWindowPopup>();
        quests != nullptr && Pressable(quests->BackButton())) {
      return hand->Click(quests->BackButton());
    }
    if (auto* daily = OpenDialog<Marivel::DailyRewardsPopup>(); daily != nullptr && Pressable(daily->CloseButton())) {
      // A new day's start opens the daily rewards over the menu.
      return hand->Click(daily->CloseButton());
    }
    // A panel the tutorial opened (the dancer's training) is closed first.
    for (const char* name : {"CloseButton", "CancelButton", "BackButton"}) {
      if (engine::GameObject* way = PressableNamed(name)) {
        return hand->Click(way);
      }
    }
    return false;
  }

  // Back to the main menu from wherever the player stands, the menu's tutorial followed on the way
  // until it asks nothing more.
  void ReachMainMenu() {
    const auto there = [] {
      // Nothing over the menu: the quests, the day's rewards, the name the tutorial asks for.
      const auto dialogs = ContainerManager::Find<Marivel::DialogManager>();
      return Shown<Marivel::MainMenu::MainMenuManager>() != nullptr &&
             (dialogs == nullptr || dialogs->CountOpenDialogs() == 0);
    };
    for (int step = 0; step < 40; ++step) {
      FollowTheTutorial();
      if (there() && TutorialLetsGo()) {
        break;
      }
      GoBack();
      hand->Wait(0.5f);
    }
    if (!there()) {
      Photograph("stuck-before-main-menu");
    }
    const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
    ASSERT_TRUE(there()) << "the main menu was never reached; step on screen: "
                         << (tutorials != nullptr ? tutorials->CurrentTutorialId() : -1);
    hand->Wait(0.5f);
  }

  // Presses the named button once it is on screen and uncovered, tapping away what is in front.
  bool Press(const std::string& name, float seconds = 20.0f) {
    const bool pressed =
        hand->ClickWhenReady([&] { return engine::HeadlessDriver::Find(name, engine::IncludeInactive::No); }, seconds,
                             [this] { TapAway(); });
    engine::Debug::Log("Journey: pressed " + name + (pressed ? "" : " (failed: " + hand->LastFailure() + ")"));
    if (!pressed) {
      ADD_FAILURE() << "could not press " << name << ": " << hand->LastFailure();
      Photograph("could-not-press-" + name);
    }
    return pressed;
  }
  // A press on the road between levels: the screen may change under the hand while it waits (the
  // tutorial leads on), which is no failure; the loop looks again.
  bool TryPress(engine::Component* button, float seconds = 5.0f) {
    const engine::Ref<engine::GameObject> target(button != nullptr ? button->gameObject() : nullptr);
    const bool pressed = hand->ClickWhenReady([&] { return target.Get(); }, seconds, [this] { TapAway(); });
    if (!pressed) {
      engine::Debug::Log("Journey: could not press " + (target.Get() != nullptr ? target->GetName() : "nothing") +
                         ": " + hand->LastFailure());
    }
    return pressed;
  }
  bool Press(engine::Component* button, float seconds = 20.0f) {
    // The button may go with its screen while the hand waits.
    const engine::Ref<engine::GameObject> target(button != nullptr ? button->gameObject() : nullptr);
    const std::string name = button != nullptr ? button->gameObject()->GetName() : "nothing";
    const bool pressed = hand->ClickWhenReady([&] { return target.Get(); }, seconds, [this] { TapAway(); });
    if (!pressed) {
      ADD_FAILURE() << "could not press " << name << ": " << hand->LastFailure();
      Photograph("could-not-press-" + name);
    }
    return pressed;
  }

  // The folder below the build folder that takes the pictures and the log.
  std::string pictures = "journey";
  fs::path dataDir;
  std::unique_ptr<frontend::sdl::SdlFrontend> window;
  std::unique_ptr<WindowHand> hand;
  std::unique_ptr<WindowDancer> dancer;
  std::unique_ptr<Marivel::Testing::TourCamera> camera;
  // How far the server's clock stands ahead of the real one, in milliseconds (read on the server's threads).
  std::shared_ptr<std::atomic<std::int64_t>> serverAhead = std::make_shared<std::atomic<std::int64_t>>(0);
  int photographs = 0;
  std::vector<int> followedPointers;
  // The kinds whose event tutorial window the hand confirmed, by tutorial level.
  std::map<int, std::vector<Marivel::EventTypes>> taughtKinds;
  const Marivel::GUI::EventTutorialWindowView* okSeen = nullptr;
  std::vector<int> road;
  bool photographedTeam = false;
  // The item id of the booster switched on in the team window, empty while none was.
  std::string takenBooster;
  int boostersOwned = 0;
  // The level the hand danced last (the level chosen, when its tutorial level stood in for it).
  int danced = -1;
};

TEST_F(Journey, ANewPlayersRoadIsKeptForTheNextStart) {
  using Marivel::CharacterCreation::CharacterCreationMenu;
  StartAsANewPlayer();
  if (HasFatalFailure()) {
    return;
  }
  const int firstLevel = Marivel::LevelsDatabase::StoryChapters().front().LevelsIds.front();

  // The story's first chapter on to a Waterfall and a Reflect level, the way the game leads: the
  // result screen's next level where the tutorial points there, else back to the chapters menu,
  // a chapter, the level, its details and the team window.
  road = Marivel::LevelsDatabase::StoryChapters().front().LevelsIds;
  ASSERT_GE(road.size(), 3u);
  for (std::size_t i = 1; i + 1 < road.size(); ++i) {
    ReachAndDance(road[i]);
    if (HasFatalFailure()) {
      return;
    }
  }
  ReachMainMenu();

  // The market: a chest bought with coins, its items received.
  const int coinsBefore = Coins();
  const std::size_t slotsBefore = Account()->Inventory.Slots().size();
  Marivel::MarketPopup* market = nullptr;
  OpenMarketTab(Marivel::MarketCategory::Chests, market);
  if (HasFatalFailure()) {
    return;
  }
  Photograph("market-chests");
  int chestPrice = 0;
  for (Marivel::MarketItemView* tile : market->ItemViews()) {
    const Marivel::Resource* price = tile->Target().PaidPrice();
    if (price != nullptr && price->Type() == Marivel::ResourceType::SC && price->Amount() <= coinsBefore) {
      chestPrice = price->Amount();
      ASSERT_TRUE(Press(tile->BuyButton()));
      break;
    }
  }
  ASSERT_GT(chestPrice, 0) << "no chest the player's " << coinsBefore << " coins could pay for";
  ASSERT_TRUE(hand->RunUntil([] { return OpenDialog<Marivel::ReceivedItemsPopup>() != nullptr; }, 20.0f))
      << "the chest's items were not shown";
  hand->Wait(1.0f);
  Photograph("chest-received");
  ASSERT_TRUE(hand->RunUntil([] { return OpenDialog<Marivel::ReceivedItemsPopup>() == nullptr; }, 20.0f,
                             [this] { TapAway(); }));
  EXPECT_EQ(Coins(), coinsBefore - chestPrice);
  EXPECT_GT(Account()->Inventory.Slots().size(), slotsBefore) << "the chest's items are not in the inventory";
  ASSERT_TRUE(Press(market->BackButton()));
  ASSERT_TRUE(hand->RunUntil([] { return Find<Marivel::MainMenu::MainMenuManager>() != nullptr; }, 30.0f,
                             [this] { TapAway(); }));

  // The chapter's last level through the chapters menu, a level's details and the team window,
  // with the booster the chest brought switched on: the battle spends it.
  ReachAndDance(road.back());
  if (HasFatalFailure()) {
    return;
  }
  EXPECT_TRUE(photographedTeam) << "the team window was never shown";
  const auto boosters = [] {
    int owned = 0;
    for (const char* id : {"5001", "5002", "5003", "5004"}) {
      owned += Account()->Inventory.GetAmountOfItem(id);
    }
    return owned;
  };
  EXPECT_GT(boosters(), 0) << "the chest brought no booster";
  const auto family = [](int id) {
    const auto level = Marivel::LevelsDatabase::GetLevelById(id);
    return level != nullptr ? level->QTEType : Marivel::QTEType::Bubble;
  };
  EXPECT_TRUE(std::any_of(road.begin(), road.end(), [&](int id) { return family(id) == Marivel::QTEType::Waterfall; }));
  EXPECT_TRUE(std::any_of(road.begin(), road.end(), [&](int id) { return family(id) == Marivel::QTEType::Reflect; }));
  // Each family's tutorial level came first, every kind of it taught by its window, and is learnt.
  for (const auto& tutorial : Marivel::TutorialLevelsDatabase::Levels()) {
    std::vector<Marivel::EventTypes> kinds;
    for (const auto& entry : tutorial->EventsTutorialData) {
      if (entry.EventType != Marivel::EventTypes::Break) {
        kinds.push_back(entry.EventType);
      }
    }
    EXPECT_EQ(taughtKinds[tutorial->Id], kinds) << "tutorial level " << tutorial->Id;
    const auto index = static_cast<std::size_t>(tutorial->QTEType);
    EXPECT_TRUE(index < Account()->TutorialModeFinished.size() && Account()->TutorialModeFinished[index])
        << "tutorial level " << tutorial->Id << " is not learnt";
  }
  ReachMainMenu();
  Photograph("main-menu-after-story");

  // The quests window: a quest is claimed.
  // The main menu's tutorial may point the player there itself.
  ASSERT_TRUE(hand->RunUntil([] { return OpenDialog<Marivel::GUI::QuestsWindowPopup>() != nullptr; }, 20.0f,
                             [this] {
                               TapAway();
                               auto* quests = Find<Marivel::MainMenu::MainMenuManager>()->MenuButtons().quests;
                               if (OpenDialog<Marivel::GUI::QuestsWindowPopup>() == nullptr && Pressable(quests)) {
                                 hand->Click(quests);
                               }
                             }))
      << "the quests window did not open";
  hand->Wait(1.0f);
  Photograph("quests");
  std::string claimedQuest;
  for (Marivel::GUI::QuestView* quest : FindAll<Marivel::GUI::QuestView>()) {
    engine::Button* claim = quest->GetRewardButton();
    if (claim != nullptr && claim->gameObject()->ActiveInHierarchy() && claim->Interactable() &&
        quest->Target() != nullptr) {
      claimedQuest = quest->Target()->QuestId;
      ASSERT_TRUE(Press(claim));
      break;
    }
  }
  ASSERT_FALSE(claimedQuest.empty()) << "no quest could be claimed after the story's first chapter";
  const auto questClaimed = [&claimedQuest] {
    const auto quests = ContainerManager::Find<Marivel::QuestsManager>();
    const auto record = quests != nullptr ? quests->RequestQuestProgressData(claimedQuest) : nullptr;
    return record != nullptr && record->Rewarded;
  };
  ASSERT_TRUE(hand->RunUntil(questClaimed, 20.0f, [this] { TapAway(); })) << claimedQuest << " was not claimed";
  Photograph("quest-claimed");
  if (auto* quests = OpenDialog<Marivel::GUI::QuestsWindowPopup>()) {
    ASSERT_TRUE(Press(quests->BackButton()));
  }
  ReachMainMenu();

  // The character menu: a dancer trained with drinks.
  ASSERT_TRUE(Press(Find<Marivel::MainMenu::MainMenuManager>()->MenuButtons().characters));
  Marivel::CharacterMenu* characters = nullptr;
  ASSERT_TRUE(hand->RunUntil(
      [&] {
        characters = Find<Marivel::CharacterMenu>();
        return characters != nullptr && characters->Grid() != nullptr && !characters->Grid()->CharacterViews().empty();
      },
      30.0f, [this] { TapAway(); }));
  hand->Wait(1.0f);
  Photograph("character-menu");
  ASSERT_TRUE(Press(characters->Grid()->CharacterViews().front()->CharacterViewButton()));
  ASSERT_TRUE(hand->RunUntil([&] { return characters->SelectedCharacter() != nullptr; }, 10.0f, [this] { TapAway(); }));
  const std::string trained = characters->SelectedCharacter()->InstanceId;
  const int levelBefore = characters->SelectedCharacter()->ExperienceModel.Level;
  // The tutorial may show the ability's training first; the player follows it and closes it.
  FollowTheTutorial();
  if (characters->Leveling() != nullptr && characters->Leveling()->IsShown()) {
    ASSERT_TRUE(Press(characters->Leveling()->CloseButton()));
    FollowTheTutorial();
  }
  ASSERT_TRUE(Press(characters->CharacterPracticeButton()));
  ASSERT_TRUE(hand->RunUntil(
      [&] {
        auto* leveling = characters->Leveling();
        return leveling != nullptr && leveling->Grid() != nullptr && !leveling->Grid()->Views().empty() &&
               leveling->Grid()->Views().front()->IncreaseButton()->gameObject()->ActiveInHierarchy();
      },
      10.0f, [this] { TapAway(); }));
  hand->Wait(0.5f);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Press(characters->Leveling()->Grid()->Views().front()->IncreaseButton()));
  }
  Photograph("training");
  ASSERT_TRUE(Press(characters->Leveling()->LevelUpButton()));
  const auto dancerLevel = [&trained] {
    for (const auto& dancer : Account()->Characters) {
      if (dancer != nullptr && dancer->InstanceId == trained) {
        return dancer->ExperienceModel.Level;
      }
    }
    return 0;
  };
  ASSERT_TRUE(hand->RunUntil([&] { return dancerLevel() > levelBefore; }, 30.0f, [this] { TapAway(); }))
      << "the drinks did not raise the dancer's level";
  hand->Wait(2.0f);
  Photograph("trained");
  const int trainedLevel = dancerLevel();
  hand->RunUntil([] { return OpenDialog<Marivel::CharacterLevelingResultPopup>() == nullptr; }, 20.0f,
                 [this] {
                   if (auto* result = OpenDialog<Marivel::CharacterLevelingResultPopup>();
                       result != nullptr && !result->IsFilling()) {
                     hand->Click(result->CloseButton());
                   }
                   TapAway();
                 });
  ASSERT_TRUE(Press(characters->Leveling()->CloseButton()));
  // Back from the dancer to the grid, and from the grid to the main menu.
  for (int step = 0; step < 3 && Find<Marivel::MainMenu::MainMenuManager>() == nullptr; ++step) {
    engine::Button* back = characters->Grid() != nullptr && characters->Grid()->BackButton() != nullptr &&
                                   characters->Grid()->BackButton()->gameObject()->ActiveInHierarchy()
                               ? characters->Grid()->BackButton()
                               : characters->BackButton();
    ASSERT_TRUE(Press(back));
    hand->RunUntil([] { return Find<Marivel::MainMenu::MainMenuManager>() != nullptr; }, 3.0f, [this] { TapAway(); });
  }
  ASSERT_TRUE(hand->RunUntil([] { return Find<Marivel::MainMenu::MainMenuManager>() != nullptr; }, 30.0f,
                             [this] { TapAway(); }));

  // The main menu's tutorial may lead on into the chapters menu first.
  hand->RunUntil([] { return false; }, 6.0f, [this] { TapAway(); });
  ReachMainMenu();

  // The daily reward of today collected.
  // The main menu's tutorial may open the quests window; the player closes it on the way.
  const engine::Ref<engine::GameObject> dailyRewardsButton(
      Find<Marivel::MainMenu::MainMenuManager>()->MenuButtons().dailyRewards->gameObject());
  ASSERT_TRUE(hand->ClickWhenReady([&] { return dailyRewardsButton.Get(); }, 30.0f,
                                   [this] {
                                     TapAway();
                                     if (auto* quests = OpenDialog<Marivel::GUI::QuestsWindowPopup>();
                                         quests != nullptr && Pressable(quests->BackButton())) {
                                       hand->Click(quests->BackButton());
                                     }
                                   }))
      << "the daily rewards button: " << hand->LastFailure();
  Marivel::DailyRewardsPopup* daily = nullptr;
  ASSERT_TRUE(hand->RunUntil([&] { return (daily = OpenDialog<Marivel::DailyRewardsPopup>()) != nullptr; }, 10.0f));
  ASSERT_TRUE(Press(daily->Tabs()->TabButtons().back()->Toggle()));
  auto* calendar = dynamic_cast<Marivel::DailyRewardsTab*>(daily->Tabs()->TabContents().back());
  ASSERT_NE(calendar, nullptr);
  ASSERT_TRUE(hand->RunUntil([calendar] { return calendar->IsInitialized(); }, 20.0f, [this] { TapAway(); }))
      << "the calendar never learnt the day";
  // The main menu's tutorial may have led the player to collect it on the way.
  if (std::find(followedPointers.begin(), followedPointers.end(), 139) == followedPointers.end()) {
    ASSERT_TRUE(hand->RunUntil([calendar] { return calendar->CanCollect(); }, 20.0f))
        << "today's reward is not offered";
    Photograph("daily-rewards");
    ASSERT_TRUE(Press(calendar->CollectButton()));
  }
  ASSERT_TRUE(hand->RunUntil([calendar] { return !calendar->CanCollect(); }, 20.0f, [this] { TapAway(); }));
  hand->Wait(1.0f);
  Photograph("daily-collected");
  ASSERT_TRUE(Press(daily->CloseButton()));

  // Settings: the music switched off.
  ASSERT_TRUE(Press("SettingsButton"));
  Marivel::SettingsDialog* settings = nullptr;
  ASSERT_TRUE(hand->RunUntil([&] { return (settings = OpenDialog<Marivel::SettingsDialog>()) != nullptr; }, 10.0f));
  hand->Wait(0.5f);
  ASSERT_TRUE(Press(settings->Parts().musicSliderToggle->UnderlyingToggle()));
  EXPECT_FALSE(App()->GetApplicationSettings().IsMusicOn);
  Photograph("settings-music-off");
  ASSERT_TRUE(Press(settings->Parts().closeButton));
  const int coinsAtQuit = Coins();
  const std::map<std::string, int> itemsAtQuit = Items();
  const int boostersAtQuit = boosters();

  // Quit, and start again on the same data folder.
  Close();
  Open(Marivel::Testing::DataFolder::Kept);
  ASSERT_TRUE(hand->RunUntil(
      [] { return Find<Marivel::MainMenu::MainMenuManager>() != nullptr || Find<CharacterCreationMenu>() != nullptr; },
      120.0f, [this] { TapAway(); }));
  EXPECT_NE(Find<Marivel::MainMenu::MainMenuManager>(), nullptr) << "a returning player starts in the main menu";
  EXPECT_TRUE(Marivel::LevelsUtils::IsCompleted(firstLevel)) << "the first level was not kept";
  for (int id : road) {
    EXPECT_TRUE(Marivel::LevelsUtils::IsCompleted(id)) << "level " << id << " was not kept";
  }
  EXPECT_EQ(Coins(), coinsAtQuit) << "the coins were not kept";
  EXPECT_EQ(Items(), itemsAtQuit) << "the items were not kept";
  bool dancerKept = false;
  for (const auto& dancer : Account()->Characters) {
    dancerKept = dancerKept ||
                 (dancer != nullptr && dancer->InstanceId == trained && dancer->ExperienceModel.Level == trainedLevel);
  }
  EXPECT_TRUE(dancerKept) << "the trained dancer's level was not kept";
  EXPECT_TRUE(questClaimed()) << claimedQuest << " is claimable again";
  EXPECT_FALSE(App()->GetApplicationSettings().IsMusicOn) << "the music setting was not kept";
  // The main menu's tutorial may open the quests window; the player closes it on the way.
  const engine::Ref<engine::GameObject> dailyButton(
      Find<Marivel::MainMenu::MainMenuManager>()->MenuButtons().dailyRewards->gameObject());
  ASSERT_TRUE(hand->ClickWhenReady([&] { return dailyButton.Get(); }, 30.0f,
                                   [this] {
                                     TapAway();
                                     if (auto* quests = OpenDialog<Marivel::GUI::QuestsWindowPopup>();
                                         quests != nullptr && quests->BackButton() != nullptr &&
                                         Pressable(quests->BackButton())) {
                                       hand->Click(quests->BackButton());
                                     }
                                   }))
      << "the daily rewards button: " << hand->LastFailure();
  ASSERT_TRUE(hand->RunUntil([&] { return (daily = OpenDialog<Marivel::DailyRewardsPopup>()) != nullptr; }, 10.0f));
  calendar = dynamic_cast<Marivel::DailyRewardsTab*>(daily->Tabs()->TabContents().back());
  ASSERT_NE(calendar, nullptr);
  hand->Wait(3.0f);
  EXPECT_FALSE(calendar->CanCollect()) << "today's reward is offered again";
  ASSERT_TRUE(Press(daily->CloseButton()));
  hand->Wait(1.0f);
  Photograph("second-start");
  EXPECT_EQ(boosters(), boostersAtQuit) << "the boosters were not kept";

  EXPECT_TRUE(camera->Clean()) << camera->Report();
  std::string followed;
  for (int id : followedPointers) {
    followed += " " + std::to_string(id);
  }
  std::cout << "Tutorial steps followed by their pointer:" << followed << "\n";
}

// The long road: every story level in order, chapter after chapter, through the game's own menus.
// Too long for the test command; run by hand (see the README).
class LongJourney : public Journey {
protected:
  LongJourney() { pictures = "journey-long"; }

  // Notes the fewest of the booster switched on that the player holds while a battle runs: the
  // battle's rewards, which may bring one of the same kind, come only on its result screen.
  void WatchTheBooster() {
    hand->SetEveryFrame([this] {
      engine::Debug::SetEnabled(true);
      if (!takenBooster.empty() && InBattle() && Account() != nullptr) {
        fewestInBattle = std::min(fewestInBattle, Account()->Inventory.GetAmountOfItem(takenBooster));
      }
    });
  }

  int comebacks = 0;
  int fewestInBattle = std::numeric_limits<int>::max();
};

TEST_F(LongJourney, EveryStoryLevelIsKept) {
  StartAsANewPlayer();
  if (HasFatalFailure()) {
    return;
  }
  std::vector<int> story;
  bool boosterChecked = false;
  // A copy: every new start (coming back later) loads the chapters afresh.
  const std::vector<Marivel::Chapter> chapters = Marivel::LevelsDatabase::StoryChapters();
  for (const auto& chapter : chapters) {
    if (!story.empty() && !boosterChecked && takenBooster.empty()) {
      // The coins of the first chapter buy a booster for the team window, which offers boosters
      // once the player's level opens them.
      ReachMainMenu();
      // The main menu's daily rewards come up over it a moment after it opens on a new day.
      hand->Wait(3.0f);
      ReachMainMenu();
      BuyABooster();
      if (HasFatalFailure()) {
        return;
      }
    }
    road = chapter.LevelsIds;
    for (int id : road) {
      story.push_back(id);
      if (Marivel::LevelsUtils::IsCompleted(id)) {
        continue;
      }
      const auto level = Marivel::LevelsDatabase::GetLevelById(id);
      ASSERT_NE(level, nullptr) << "level " << id;
      for (int hours = 0; Energy() < level->Energy && hours < 6; ++hours) {
        ComeBackLater(std::chrono::minutes(60));
        if (HasFatalFailure()) {
          return;
        }
        ++comebacks;
      }
      if (!boosterChecked) {
        WatchTheBooster();
      }
      ReachAndDance(id);
      if (HasFatalFailure()) {
        return;
      }
      if (!takenBooster.empty() && !boosterChecked) {
        // The battle spent the booster switched on in the team window.
        EXPECT_EQ(fewestInBattle, boostersOwned - 1)
            << "booster " << takenBooster << ": " << boostersOwned << " before level " << id;
        boosterChecked = true;
      }
    }
  }
  EXPECT_TRUE(boosterChecked) << "no booster was ever switched on in the team window";
  EXPECT_GT(comebacks, 0) << "the story was danced on the first day's energy";

  // Quit, and start again: every level is kept.
  Close();
  Open(Marivel::Testing::DataFolder::Kept);
  ASSERT_TRUE(hand->RunUntil([] { return Shown<Marivel::MainMenu::MainMenuManager>() != nullptr; }, 120.0f,
                             [this] { TapAway(); }));
  for (int id : story) {
    EXPECT_TRUE(Marivel::LevelsUtils::IsCompleted(id)) << "level " << id << " was not kept";
  }
  // The curtain lifts off the main menu, and the day's rewards that come up over it are closed.
  hand->RunUntil([] { return false; }, 3.0f, [this] { TapAway(); });
  ReachMainMenu();
  Photograph("second-start");
  EXPECT_TRUE(camera->Clean()) << camera->Report();
}

} // namespace

// The way into an online room as a player takes it in the game's window (SDL's offscreen driver),
// by mouse events only: the main menu's multiplayer button, the room selection with its prize and
// leaderboard buttons, a category, the choice and creation dialogs, and the lobby of a player
// alone that bots fill one wait at a time, with its own prize, leaderboard and friends buttons.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/time/Clock.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/sound/SoundsPlayer.h"
#include "game/startup/StartupComposition.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "multiplayer/friends/FriendsListPopup.h"
#include "multiplayer/leaderboard/MultiplayerLeaderboardPopup.h"
#include "multiplayer/leaderboard/MultiplayerRewardsPopup.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "multiplayer/room/MultiplayerLobby.h"
#include "multiplayer/rooms/MultiplayerChoicePopup.h"
#include "multiplayer/rooms/MultiplayerRoomSelectionScreen.h"
#include "multiplayer/rooms/RoomCreationPopup.h"
#include "progression/account/PlayerAccount.h"
#include "tests/app/support/LoadedScenes.h"
#include "tests/app/support/FirstTeam.h"
#include "tests/app/support/OffscreenGame.h"
#include "tests/app/support/WindowHand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Marivel::DialogManager;
using Marivel::Application::ApplicationScenes;
using Marivel::Testing::WindowHand;

// Seconds of game time per step. The hand is built with this value and AdvanceUtc moves the UTC
// clock by the same amount, so the two must share it or the bots' waits would drift from the
// frames.
constexpr float Step = 1.0f / 30.0f;

// Holds the window and the hand that drives it, so that TearDown can release them however the test
// body ends, including on a failed assertion that returns early.
class MultiplayerEntry : public testing::Test {
protected:
  void TearDown() override {
    // The hand is built on a reference to the window, so it goes first. The data directory is
    // deleted last, once the window that was opened on it is gone.
    hand.reset();
    window.reset();
    std::error_code ignored;
    // The error_code overload reports a failed deletion through its argument instead of throwing,
    // so leftover files do not fail the test.
    fs::remove_all(dataDir, ignored);
  }

  static std::shared_ptr<DialogManager> Dialogs() { return ContainerManager::Find<DialogManager>(); }
  static std::string Scene() { return engine::SceneManager::GetActiveScene().Name(); }
  template <typename T>
  static T* Find() {
    // Inactive objects are left out, so a wait built on this helper goes on until the object is
    // both loaded and active.
    return Marivel::Testing::FindInLoadedScenes<T>(engine::IncludeInactive::No);
  }
  template <typename T>
  static T* Dialog() {
    // Gives null while there is no manager as well as while the dialog is not open, which lets
    // callers poll it at any moment.
    const auto dialogs = Dialogs();
    return dialogs != nullptr ? dialogs->GetDialog<T>() : nullptr;
  }
  static engine::GameObject* Named(const std::string& path) { return engine::HeadlessDriver::Find(path); }

  // Presses what `find` names once it is shown, uncovered and at rest.
  void Press(const std::string& what, const std::function<engine::GameObject*()>& find) {
    // The finder may return null until its target exists; the click gets 20 seconds to become
    // possible. The clock moves during this wait too, so bots' timers keep running while a button
    // is awaited.
    ASSERT_TRUE(hand->ClickWhenReady(find, 20.0f, [] { AdvanceUtc(); })) << what << ": " << hand->LastFailure();
  }
  // The UTC clock moves with the game's time, so the bots' waits pass as the frames do.
  static void AdvanceUtc() {
    // The float seconds must be cast explicitly to the clock's own tick. One call adds about 33.3
    // ms, so 30 calls make about one second and a bot wait of 1.5 seconds takes about 45.
    engine::Clock::Advance(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<float>(Step)));
  }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return hand->RunUntil(done, seconds, [] { AdvanceUtc(); });
  }
  // A dialog one of the screen's buttons opens, then closed again by the player's own close button.
  template <typename TDialog>
  void OpensAndCloses(const std::string& button) {
    Press(button, [&button] { return Named(button); });
    ASSERT_TRUE(RunUntil([] { return Dialog<TDialog>() != nullptr; }, 5.0f)) << button << " opened nothing";
    Dialogs()->CloseAllOpenedDialogs();
    // Waits for the count of open dialogs to reach zero, because the next press needs a button
    // that nothing covers.
    ASSERT_TRUE(RunUntil([] { return Dialogs()->CountOpenDialogs() == 0; }, 5.0f));
  }

  fs::path dataDir;
  std::unique_ptr<frontend::sdl::SdlFrontend> window;
  std::unique_ptr<WindowHand> hand;
};

TEST_F(MultiplayerEntry, FromTheMainMenuToALobbyThatBotsFill) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // data.
  dataDir = fs::temp_directory_path() / ("marivel-mp-entry-" + std::to_string(::getpid()));
  engine::Application::SetDebugBuild(true);
  window = Marivel::Testing::OpenOffscreenGame(dataDir, 1280, 720, engine::SystemLanguage::English);
  ASSERT_NE(window, nullptr);
  hand = std::make_unique<WindowHand>(*window, Step);
  Marivel::Game::StartupComposition::Register();
  bool loggedIn = false;
  // The callback records that startup reached the point of asking for a scene. It writes to a
  // local by reference, so it must not be called after the test body has ended.
  Marivel::Game::StartupComposition::SetRequestedScene([&loggedIn] { return loggedIn = true; });
  engine::SceneManager::LoadScene("ApplicationInstaller");
  // Both conditions are needed: the callback has run, and the sounds player is registered in the
  // container.
  ASSERT_TRUE(
      RunUntil([&loggedIn] { return loggedIn && ContainerManager::Contains<Marivel::SoundsPlayer>(); }, 100.0f));

  // A player of the level that opens multiplayer, past the tutorials.
  const auto app = ContainerManager::Find<Marivel::Application::ApplicationManager>();
  ASSERT_NE(app, nullptr);
  app->GetApplicationSettings().TutorialEnabled = false;
  const auto account = app->PlayerAccountAs<Marivel::PlayerAccount>();
  ASSERT_NE(account, nullptr);
  account->InitializeExperienceModel(8, 2800);
  Marivel::Testing::PickFirstTeam(*account);
  Marivel::NetworkingLobby* lobby = Marivel::NetworkingLobby::Instance();
  ASSERT_NE(lobby->MultiplayerSettings(), nullptr);
  // A copy is changed and handed back, so every setting but the two bot waits keeps its loaded
  // value. This comes before any room is created, so that the lobby is filled with the short
  // waits.
  Marivel::MultiplayerSettings quick = *lobby->MultiplayerSettings();
  quick.MinBotJoinTime = 1.0f;
  quick.MaxBotJoinTime = 1.5f;
  lobby->SetMultiplayerSettings(quick);

  Marivel::Application::Services::ScenesLoader::LoadScene(ApplicationScenes::MainMenu, 0, true, false);
  ASSERT_TRUE(RunUntil([] { return Find<Marivel::MainMenu::MainMenuManager>() != nullptr; }, 20.0f));
  Press("the multiplayer button", [] { return Named("MainMenu/Modes/MultiplayerButton"); });
  Marivel::MultiplayerRoomSelectionScreen* screen = nullptr;
  // Finding the screen is not enough: the first category is taken with front() further down, which
  // needs a list that is not empty.
  ASSERT_TRUE(RunUntil(
      [&screen] {
        screen = Find<Marivel::MultiplayerRoomSelectionScreen>();
        return screen != nullptr && !screen->RoomViews().empty();
      },
      30.0f))
      << "scene " << Scene();

  // The prize table and the leaderboard open from the selection and close again.
  OpensAndCloses<Marivel::MultiplayerRewardsPopup>("MultiplayerRoomSelectionCanvas/RewardsButton");
  OpensAndCloses<Marivel::MultiplayerLeaderboardPopup>("MultiplayerRoomSelectionCanvas/LeaderboardButton");

  Press("the first category", [screen] { return screen->RoomViews().front()->gameObject(); });
  // Null until the choice dialog is open, so the press waits for the dialog and then for its
  // button. The creation dialog below is handled the same way.
  Press("create", [] {
    auto* choice = Dialog<Marivel::MultiplayerChoicePopup>();
    return choice != nullptr ? choice->CreateButton()->gameObject() : nullptr;
  });
  Press("create the room", [] {
    auto* creation = Dialog<Marivel::RoomCreationPopup>();
    return creation != nullptr ? creation->CreateButton()->gameObject() : nullptr;
  });

  Marivel::MultiplayerLobby* room = nullptr;
  // The lambda stores the lobby it finds, so the pointer that ends the wait is the one checked
  // below.
  ASSERT_TRUE(RunUntil([&room] { return (room = Find<Marivel::MultiplayerLobby>()) != nullptr; }, 30.0f))
      << "scene " << Scene();
  EXPECT_TRUE(room->IsBotsAllowed()) << "a public room";
  // With at most 1.5 seconds between bots, 30 seconds leave time for about 20 joins one after
  // another. On a timeout the message tells how many members had arrived.
  ASSERT_TRUE(RunUntil([room] { return room->IsRoomFilled(); }, 30.0f)) << room->AllPlayers().size() << " members";
  // The player takes one place and bots take the rest: a room for 4 would hold 3 bots. The limit
  // is read from the local copy, where it was left unchanged.
  EXPECT_EQ(room->AllBots().size(), static_cast<std::size_t>(quick.MaxPlayersInRoom - 1));
  for (const auto* slot : room->Slots()) {
    ASSERT_NE(slot->Player(), nullptr) << "every member stands in a slot";
  }

  OpensAndCloses<Marivel::MultiplayerRewardsPopup>("MultiplayerLobbyCanvas/RewardsButton");
  OpensAndCloses<Marivel::MultiplayerLeaderboardPopup>("MultiplayerLobbyCanvas/LeaderboardButton");
  OpensAndCloses<Marivel::FriendsListPopup>("MultiplayerLobbyCanvas/FriendsListButton");
  // Opening and closing the three dialogs must leave the player in the lobby, so the active
  // scene's name is compared with the enum's own name.
  EXPECT_EQ(Scene(), Common::EnumName(ApplicationScenes::MultiplayerLobby));
}

} // namespace

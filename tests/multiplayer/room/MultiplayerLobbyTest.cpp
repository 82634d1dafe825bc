#include "multiplayer/room/MultiplayerLobby.h"

#include "engine/testing/HeadlessDriver.h"
#include "menus/chapters/LevelView.h"
#include "multiplayer/room/ModeSelectionPopup.h"
#include "multiplayer/room/SongSelectionPopup.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/foundation/dialogs/DialogTestScene.h"
#include "tests/multiplayer/lobby/LobbyFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Marivel::Testing {
namespace {

using ModePicker = ModeSelectionPopup;

// Two members of one private room, each with its own lobby scene and dialogs, on one hub. (Dialogs
// close through the registered manager, so the tests look at the pickers themselves.)
struct TwoLobbies : Lobbies {
  DialogManager* masterDialogs = nullptr;
  DialogManager* guestDialogs = nullptr;
  MultiplayerLobby* master = nullptr;
  MultiplayerLobby* guest = nullptr;
  int masterStarts = 0;
  int guestStarts = 0;
  std::vector<engine::Connection> connections;

  void SetUp() override {
    std::vector<std::shared_ptr<GameLevel>> levels;
    for (int id : {0, 1}) {
      auto level = std::make_shared<GameLevel>();
      level->Id = id;
      level->QTEType = QTEType::Waterfall;
      levels.push_back(level);
    }
    LevelsDatabase::SetLevels(levels);
    masterDialogs = dialogtest::MakeDialogManager();
    guestDialogs = dialogtest::MakeDialogManager();
    ModeSelectionPopup::RegisterTemplate();
    SongSelectionPopup::RegisterTemplate();
    MainMenu::LevelView::RegisterTemplates();

    InLobby(a);
    a.lobby->SetCurrentRoomModel(settings.Rooms[0]);
    a.lobby->CreatePrivateRoom(settings.Rooms[0].RoomName, std::string("Friends"), 0, 1000);
    Pump();
    ASSERT_TRUE(a.lobby->InRoom());
    InLobby(b);
    b.client->JoinRoom(a.client->CurrentRoom()->Name);
    Pump();
    ASSERT_TRUE(b.lobby->InRoom());
    master = Scene(a, masterDialogs);
    guest = Scene(b, guestDialogs);
    Pump();
    connections.push_back(
        a.lobby->OnMasterClientStartedDanceEvent.Connect([this](const RemoteMatchData&) { ++masterStarts; }));
    connections.push_back(
        b.lobby->OnMasterClientStartedDanceEvent.Connect([this](const RemoteMatchData&) { ++guestStarts; }));
  }

  static MultiplayerLobby* Scene(LobbyPlayer& player, DialogManager* dialogs) {
    engine::GameObject* root = engine::GameObject::Create("Lobby scene " + player.account->PlayerName());
    root->SetActive(false);
    auto* scene = root->AddComponent<MultiplayerLobby>();
    scene->SetLobby(player.lobby);
    scene->SetDialogManager(dialogs);
    root->SetActive(true);
    return scene;
  }
};

TEST_F(TwoLobbies, TheMastersChoicesReachBothOnlyThroughTheRoom) {
  EXPECT_FALSE(master->IsBotsAllowed()) << "a private room gets no bots";
  ASSERT_EQ(master->AllPlayers().size(), 2u);
  ASSERT_EQ(guest->AllPlayers().size(), 2u);

  // The guest has not said it is ready: Start does nothing.
  master->OnStartButtonClicked();
  Pump();
  EXPECT_EQ(master->ModePicker(), nullptr);
  b.lobby->SetReadyInLobby(true);
  Pump();
  master->OnStartButtonClicked();
  EXPECT_EQ(master->ModePicker(), nullptr) << "the master's own picker waits for the room too";
  Pump();
  ASSERT_NE(master->ModePicker(), nullptr);
  ASSERT_NE(guest->ModePicker(), nullptr);

  master->ModePicker()->QTESelection()->ToggleOf(QTEType::Waterfall)->Toggle()->SetIsOn(true);
  EXPECT_EQ(guest->ModePicker()->QTESelection()->SelectedMode(), QTEType::Beat);
  Pump();
  EXPECT_EQ(guest->ModePicker()->QTESelection()->SelectedMode(), QTEType::Waterfall);

  ModePicker* guestModes = guest->ModePicker();
  master->ModePicker()->ContinueButton()->OnClick().Invoke();
  Pump();
  ASSERT_NE(master->SongPicker(), nullptr);
  ASSERT_NE(guest->SongPicker(), nullptr);
  EXPECT_TRUE(guestModes->IsClosed()) << "the mode picker went when the song picker came";
  master->SongPicker()->LevelsViews()[1]->Button()->OnClick().Invoke();
  EXPECT_EQ(guest->SongPicker()->SelectedLevel(), nullptr);
  Pump();
  ASSERT_NE(guest->SongPicker()->SelectedLevel(), nullptr);
  EXPECT_EQ(guest->SongPicker()->SelectedLevel()->Id, 1);

  master->SongPicker()->ContinueButton()->OnClick().Invoke();
  Pump();
  EXPECT_EQ(masterStarts, 1);
  EXPECT_EQ(guestStarts, 1);
}

TEST_F(TwoLobbies, ClosingAPickerForAllReturnsEverybodyToTheRoom) {
  b.lobby->SetReadyInLobby(true);
  Pump();
  master->OnStartButtonClicked();
  Pump();
  EXPECT_FALSE(a.client->CurrentRoom()->IsOpen) << "nobody joins while the pickers run";
  ModePicker* mine = master->ModePicker();
  ModePicker* theirs = guest->ModePicker();
  mine->CloseButton()->OnClick().Invoke();
  EXPECT_FALSE(mine->IsClosed()) << "the button only asks the room";
  Pump();
  EXPECT_TRUE(mine->IsClosed());
  EXPECT_TRUE(theirs->IsClosed());
  EXPECT_TRUE(a.client->CurrentRoom()->IsOpen);
}

} // namespace
} // namespace Marivel::Testing

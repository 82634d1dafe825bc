/*
 * Runs lobby scenes for two members of one private room and checks that what one does reaches the
 * other through the room. Member a creates the room and is its master; member b joins it by name.
 * TwoLobbies gives both a scene with its own dialogs and follows the pickers from Start to the
 * dance, while SlottedLobby builds the master's scene with slots and name plates. The tests act on
 * one side, often check that nothing has changed yet, call Pump, and then look at the result.
 */
#include "multiplayer/room/MultiplayerLobby.h"

#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/chapters/LevelView.h"
#include "multiplayer/room/LobbySlotPlate.h"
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

  // The order matters: levels and dialog templates are registered before the scenes exist, and b
  // can join only once a is in its room, because the room's name is read from there. The
  // assertions stop the test before a missing room is used.
  void SetUp() override {
    std::vector<std::shared_ptr<GameLevel>> levels;
    for (int id : {0, 1}) {
      auto level = std::make_shared<GameLevel>();
      level->Id = id;
      // Both levels share the mode that the test picks, so the song picker has a second song to
      // choose.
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
    // Each side counts the starts it hears itself, which shows that both were told and that
    // neither was told twice.
    connections.push_back(
        a.lobby->OnMasterClientStartedDanceEvent.Connect([this](const RemoteMatchData&) { ++masterStarts; }));
    connections.push_back(
        b.lobby->OnMasterClientStartedDanceEvent.Connect([this](const RemoteMatchData&) { ++guestStarts; }));
  }

  // The lobby and the dialog manager are set while the root is inactive, so the scene has both
  // when it is activated.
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
  // Checked before Pump on purpose: a picker that the master opened directly, without going
  // through the room, would already be here.
  EXPECT_EQ(master->ModePicker(), nullptr) << "the master's own picker waits for the room too";
  Pump();
  ASSERT_NE(master->ModePicker(), nullptr);
  ASSERT_NE(guest->ModePicker(), nullptr);

  master->ModePicker()->QTESelection()->ToggleOf(QTEType::Waterfall)->Toggle()->SetIsOn(true);
  // Beat is what a picker shows while no mode has been reported to it, so the guest has not yet
  // seen the master's toggle.
  EXPECT_EQ(guest->ModePicker()->QTESelection()->SelectedMode(), QTEType::Beat);
  Pump();
  EXPECT_EQ(guest->ModePicker()->QTESelection()->SelectedMode(), QTEType::Waterfall);

  // Kept in a variable so that this same popup can still be checked after the song picker has
  // taken its place.
  ModePicker* guestModes = guest->ModePicker();
  master->ModePicker()->ContinueButton()->OnClick().Invoke();
  Pump();
  ASSERT_NE(master->SongPicker(), nullptr);
  ASSERT_NE(guest->SongPicker(), nullptr);
  EXPECT_TRUE(guestModes->IsClosed()) << "the mode picker went when the song picker came";
  // The second song is picked, not the first, so the guest's selection cannot match merely by
  // starting at the top of the list.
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
  // Only the master's button is pressed. One Pump later both pickers are closed and the room is
  // open to new members again.
  mine->CloseButton()->OnClick().Invoke();
  EXPECT_FALSE(mine->IsClosed()) << "the button only asks the room";
  Pump();
  EXPECT_TRUE(mine->IsClosed());
  EXPECT_TRUE(theirs->IsClosed());
  EXPECT_TRUE(a.client->CurrentRoom()->IsOpen);
}

// A member's scene with two slots and their plates, laid out as the game's lobby is.
struct SlottedLobby : Lobbies {
  // Builds the scene with its parts and lobby set before activation. It gets no dialog manager,
  // unlike the scenes of TwoLobbies, as the test here opens no pickers.
  MultiplayerLobby* Scene(LobbyPlayer& player) {
    engine::GameObject* root = engine::GameObject::Create("Slotted lobby " + player.account->PlayerName());
    root->SetActive(false);
    MultiplayerLobby::Parts parts;
    // A slot and its plate are added in the same pass, so both lists have the same order and
    // length, and PlateOf can lead from a slot to its plate.
    for (int i = 0; i < 2; ++i) {
      auto* frame = engine::GameObject::Create("Slot", root)->AddComponent<engine::RectTransform>();
      frame->SetSizeDelta({340.0f, 600.0f});
      parts.slots.push_back(Dancers::CharactersPairView::Build(*frame));
      engine::GameObject* holder = engine::GameObject::Create("Plate", root);
      engine::GameObject* plate = engine::GameObject::Create("NamePlate", holder);
      auto* name = plate->AddComponent<engine::Text>();
      // The view sits on the holder, above the name plate and the ready mark, so either of them
      // can be switched off without switching off the view.
      auto* view = holder->AddComponent<Multiplayer::LobbySlotPlate>();
      view->SetParts({plate, name, engine::GameObject::Create("ReadyMark", holder)});
      parts.plates.push_back(view);
    }
    auto* scene = root->AddComponent<MultiplayerLobby>();
    scene->SetParts(parts);
    scene->SetLobby(player.lobby);
    root->SetActive(true);
    return scene;
  }
};

TEST_F(SlottedLobby, PlatesNameTheMembersAndFollowTheirReadyFlags) {
  InLobby(a);
  a.lobby->SetCurrentRoomModel(settings.Rooms[0]);
  a.lobby->CreatePrivateRoom(settings.Rooms[0].RoomName, std::string("Friends"), 0, 1000);
  Pump();
  InLobby(b);
  b.client->JoinRoom(a.client->CurrentRoom()->Name);
  Pump();
  ASSERT_TRUE(b.lobby->InRoom());
  MultiplayerLobby* master = Scene(a);
  Pump();
  // The others first, then the local player; the master marks itself ready.
  Multiplayer::LobbySlotPlate* guestPlate = master->PlateOf(master->Slots()[0]);
  Multiplayer::LobbySlotPlate* ownPlate = master->PlateOf(master->Slots()[1]);
  ASSERT_NE(guestPlate, nullptr);
  ASSERT_NE(ownPlate, nullptr);
  EXPECT_EQ(guestPlate->NameText()->GetText(), b.account->PlayerName());
  EXPECT_EQ(ownPlate->NameText()->GetText(), a.account->PlayerName());
  EXPECT_FALSE(guestPlate->IsReady());
  EXPECT_TRUE(ownPlate->IsReady());

  b.lobby->SetReadyInLobby(true);
  Pump();
  EXPECT_TRUE(guestPlate->IsReady());
  b.lobby->SetReadyInLobby(false);
  Pump();
  EXPECT_FALSE(guestPlate->IsReady());
  // Taking back the ready flag removes the mark alone; the member is still in the room, so its
  // plate stays.
  EXPECT_TRUE(guestPlate->IsShown());

  // A member who leaves frees its slot: no name and no mark stay behind.
  b.lobby->SetReadyInLobby(true);
  Pump();
  // The guest is marked ready again at this point. Without that, the check for a cleared mark
  // below would pass even if leaving cleared nothing.
  b.lobby->LeaveRoom();
  Pump();
  EXPECT_EQ(master->AllPlayers().size(), 1u);
  EXPECT_FALSE(guestPlate->IsShown());
  EXPECT_FALSE(guestPlate->IsReady());
  EXPECT_TRUE(ownPlate->IsShown());
}

} // namespace
} // namespace Marivel::Testing

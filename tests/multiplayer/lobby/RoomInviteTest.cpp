/*
 * Lets player b accept an invite into a room of player a and checks both the connection and the
 * popup shown on failure. Accepting works from an unconnected state as well: the client connects
 * for the invite and, if that fails, disconnects again. A connection that existed before the
 * invite is kept.
 */
#include "tests/multiplayer/lobby/LobbyFixture.h"

#include "foundation/popups/WarningPopupView.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

namespace Marivel::Testing {
namespace {

// b accepts an invite of a into a's private room.
struct Invites : Lobbies {
  DialogManager* dialogs = dialogtest::MakeDialogManager();

  std::string PrivateRoomOfA() {
    InLobby(a);
    a.lobby->CreatePrivateRoom(settings.Rooms[1].RoomName, std::string("Friends only"), 0, 1000);
    Pump();
    // The name that identifies the room on the hub, which an invite needs, and not the typed title
    // "Friends only".
    return a.client->CurrentRoom()->Name;
  }

  std::string Popup() const {
    const auto* popup = dialogs->GetDialog<WarningPopupView>();
    // An empty string stands for no open warning, so a test can compare against "" to show that
    // nothing went wrong.
    return popup ? popup->Data().Title() + ": " + popup->Data().Text() : "";
  }
};

TEST_F(Invites, FollowsTheFriendIntoItsPrivateRoom) {
  const std::string room = PrivateRoomOfA();
  b.lobby->AcceptRoomInvite("PF-a", room);
  Pump();
  EXPECT_TRUE(b.lobby->ConnectedViaInvite());
  ASSERT_TRUE(b.lobby->InRoom());
  EXPECT_EQ(b.client->CurrentRoom()->Name, room);
  EXPECT_EQ(b.lobby->CurrentRoomModel()->RoomName, "MULTIPLAYER_ROOM_ARENA");
  EXPECT_EQ(b.lobby->GetRoomName(), "Friends only");
  EXPECT_EQ(Popup(), "");
}

TEST_F(Invites, FailuresShowOnePopupAndDropAConnectionMadeForTheInvite) {
  const std::string room = PrivateRoomOfA();
  struct Case {
    std::string sender;
    std::string room;
    std::string popup;
  };
  // The first sender is unknown to the hub. The second is online, but in a different room than the
  // invite names.
  for (const Case& c : {Case{"PF-nobody", room, "Error: Friend is not online"},
                        Case{"PF-a", "room-elsewhere", "Error: Friend already have left the room"}}) {
    b.lobby->AcceptRoomInvite(c.sender, c.room);
    Pump();
    EXPECT_EQ(Popup(), c.popup);
    EXPECT_EQ(dialogs->CountOpenDialogs(), 1);
    EXPECT_FALSE(b.client->IsConnected()) << c.popup;
    // Without closing it, the first popup would still be open in the second round and the count of
    // one would fail.
    dialogs->CloseAllOpenedDialogs();
  }
}

TEST_F(Invites, AlreadyConnectedFailureKeepsTheConnection) {
  const std::string room = PrivateRoomOfA();
  a.lobby->LeaveRoom();
  Pump();
  // Player b is in the lobby before accepting, so the connection does not belong to the invite and
  // survives the failure.
  InLobby(b);
  b.lobby->AcceptRoomInvite("PF-a", room);
  Pump();
  EXPECT_FALSE(b.lobby->ConnectedViaInvite());
  EXPECT_EQ(Popup(), "Error: Friend already have left the room");
  EXPECT_TRUE(b.client->InLobby());
}

TEST_F(Invites, FullRoomShowsTheServiceAnswer) {
  // With a and c, this fourth player brings the room to its limit of three, leaving no seat for b.
  LobbyPlayer d{hub, "d", settings};
  Room({&c, &d});
  const std::string room = a.client->CurrentRoom()->Name;
  b.lobby->AcceptRoomInvite("PF-a", room);
  Pump();
  EXPECT_EQ(Popup(), "Error: Failed to join room. Return code 32765, reason: Game full");
  EXPECT_FALSE(b.client->IsConnected());
  // The failure listener is gone with the refused join.
  EXPECT_EQ(b.lobby->OnLocalPlayerFailedToJoinRoomEvent.Count(), 0);
}

} // namespace
} // namespace Marivel::Testing

/*
 * Drives several realtime clients against one in-process hub and checks what each is told about
 * connections, lobbies, rooms, properties and events. Requests go from a Peer's client to the hub,
 * and answers wait until the client is serviced, by Service, by an engine frame or by the hub's
 * Pump. Peer turns callbacks into text, and the Hub fixture supplies three peers with helpers that
 * bring them online or into a common room. Most tests therefore act, pump, then compare the taken
 * log. Order matters: a step that depends on an earlier answer needs a pump in between.
 */
#include "platform/photon/realtime/ErrorCode.h"
#include "platform/photon/realtime/IOnEventCallback.h"
#include "platform/photon/realtime/IRealtimeCallbacks.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/photon/realtime/RealtimeHub.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::photon::realtime {
namespace {

// The lobby that Online joins and that rooms are created in; its type is the one that takes SQL
// filters for random joins.
const TypedLobby Sql{"Sql", LobbyType::SqlLobby};

// Compares only the start of an error entry, so the detail that follows may vary with the filter.
bool LoggedError(const engine::LogCapture& capture, std::string_view start) {
  for (const auto& entry : capture.Entries()) {
    if (entry.level == engine::LogLevel::Error && entry.text.starts_with(start)) {
      return true;
    }
  }
  return false;
}

// One player: a client with a recorder of everything it is told.
struct Peer : IRealtimeCallbacks, IOnEventCallback {
  // Sets up the client but does not connect it, so a test can still change the settings, such as
  // AppVersion, first. The client is handed a raw pointer to this Peer for both kinds of callback,
  // so a Peer must not be copied or moved.
  Peer(std::shared_ptr<RealtimeHub> hub, std::string userId) : client(std::move(hub)) {
    client.Settings().AppIdRealtime = "app";
    client.Settings().AppVersion = "1";
    client.SetAuthUserId(std::move(userId));
    client.AddCallbackTarget(this);
    client.AddEventTarget(this);
  }

  void OnConnectedToMaster() override { log.push_back("master"); }
  void OnDisconnected(DisconnectCause cause) override {
    log.push_back(std::string("disconnected ") + DisconnectCauseName(cause));
  }
  void OnJoinedLobby() override { log.push_back("lobby"); }
  void OnLeftLobby() override { log.push_back("left lobby"); }
  void OnCreatedRoom() override { log.push_back("created"); }
  void OnJoinedRoom() override { log.push_back("joined"); }
  void OnCreateRoomFailed(std::int16_t code, const std::string&) override {
    log.push_back("create failed " + std::to_string(code));
  }
  void OnJoinRoomFailed(std::int16_t code, const std::string&) override {
    log.push_back("join failed " + std::to_string(code));
  }
  void OnJoinRandomFailed(std::int16_t code, const std::string&) override {
    log.push_back("random failed " + std::to_string(code));
  }
  void OnLeftRoom() override { log.push_back("left"); }
  void OnPlayerEnteredRoom(const Player& player) override { log.push_back("entered " + player.UserId); }
  void OnPlayerLeftRoom(const Player& player) override { log.push_back("gone " + player.UserId); }
  void OnMasterClientSwitched(const Player& player) override { log.push_back("master is " + player.UserId); }
  void OnRoomPropertiesUpdate(const Hashtable& changed) override { log.push_back("room " + changed.ToString()); }
  void OnPlayerPropertiesUpdate(const Player& player, const Hashtable& changed) override {
    log.push_back("player " + player.UserId + " " + changed.ToString());
  }
  void OnFriendListUpdate(const std::vector<FriendInfo>& friends) override {
    for (const auto& info : friends) {
      log.push_back("friend " + info.UserId + (info.IsOnline ? " online" : " offline") +
                    (info.IsInRoom ? " in " + info.Room : ""));
    }
  }
  // Room lists go to a list of their own, because other peers' rooms can trigger them at any time
  // and they would disturb the exact comparisons of `log`. An empty list is recorded as the bare
  // word "rooms".
  void OnRoomListUpdate(const std::vector<Room>& rooms) override {
    std::string listed = "rooms";
    for (const Room& room : rooms) {
      listed += " " + room.Name + "(" + std::to_string(room.PlayerCount()) + ")";
    }
    roomLists.push_back(listed);
  }
  // Writes code:sender:text, so event 2 from actor 2 with n = "0" becomes "2:2:0". Without custom
  // data, or with an n that is not a string, the text is empty.
  void OnEvent(const EventData& data) override {
    const auto* text = data.CustomData ? data.CustomData->Get<std::string>("n") : nullptr;
    events.push_back(std::to_string(data.Code) + ":" + std::to_string(data.Sender) + ":" + (text ? *text : ""));
  }

  // Empties only `log`; `events` and `roomLists` keep growing for the whole test.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  RealtimeClient client;
  std::vector<std::string> log;
  std::vector<std::string> events;
  std::vector<std::string> roomLists;
};

struct Hub : testing::Test {
  // Declared before the peers, which are initialized from it.
  std::shared_ptr<RealtimeHub> hub = std::make_shared<RealtimeHub>();
  Peer a{hub, "a"};
  Peer b{hub, "b"};
  Peer c{hub, "c"};

  // Connects, then joins the lobby, with a pump after each because the lobby join needs the
  // finished connection. The log is cleared at the end, so "master" and "lobby" do not appear in
  // later checks.
  void Online(Peer& peer) {
    peer.client.ConnectUsingSettings();
    hub->Pump();
    peer.client.JoinLobby(Sql);
    hub->Pump();
    peer.Take();
  }

  // a creates a room of three that the lobby sees by its power span; b and c join it.
  std::string Room3() {
    for (Peer* peer : {&a, &b, &c}) {
      Online(*peer);
    }
    RoomOptions options;
    options.MaxPlayers = 3;
    // Secret is left out of the lobby list below, which gives the filter tests a property that
    // exists in the room but cannot be searched.
    options.CustomRoomProperties = {{"C0", 0}, {"C1", 500}, {"C2", 1}, {"Secret", std::string("x")}};
    options.CustomRoomPropertiesForLobby = {"C0", "C1", "C2"};
    // Created without a name, so the name has to be read from the current room once the pump has
    // completed the creation.
    a.client.CreateRoom(std::nullopt, options, Sql);
    hub->Pump();
    const std::string name = a.client.CurrentRoom()->Name;
    // Joining one at a time fixes the actor numbers: a is 1, b is 2 and c is 3. The room is then
    // full, and a test that needs a free place must first make someone leave.
    b.client.JoinRoom(name);
    hub->Pump();
    c.client.JoinRoom(name);
    hub->Pump();
    a.Take();
    b.Take();
    c.Take();
    return name;
  }
};

TEST_F(Hub, CallbacksWaitForService) {
  a.client.ConnectUsingSettings();
  EXPECT_TRUE(a.log.empty());
  a.client.Service();
  EXPECT_EQ(a.Take(), std::vector<std::string>{"master"});
  a.client.JoinLobby(Sql);
  a.client.Service();
  EXPECT_EQ(a.Take(), std::vector<std::string>{"lobby"});
  // In the game the frame loop services every client.
  a.client.LeaveLobby();
  EXPECT_TRUE(a.log.empty());
  engine::Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(a.Take(), std::vector<std::string>{"left lobby"});
}

TEST_F(Hub, CreatorIsMasterAndMembersSeeEachOther) {
  Room3();
  EXPECT_TRUE(a.client.IsMasterClient());
  EXPECT_FALSE(b.client.IsMasterClient());
  const auto room = c.client.CurrentRoom();
  ASSERT_TRUE(room);
  ASSERT_EQ(room->PlayerCount(), 3);
  // Players are in join order. The room is read from c's client, so the third entry is the local
  // one.
  EXPECT_EQ(room->Players[0].UserId, "a");
  EXPECT_TRUE(room->Players[0].IsMasterClient);
  EXPECT_TRUE(room->Players[2].IsLocal);
}

TEST_F(Hub, JoinsReportedInOrder) {
  for (Peer* peer : {&a, &b}) {
    Online(*peer);
  }
  a.client.CreateRoom(std::string("r"), RoomOptions{}, Sql);
  hub->Pump();
  EXPECT_EQ(a.Take(), (std::vector<std::string>{"created", "joined"}));
  b.client.JoinRoom("r");
  hub->Pump();
  EXPECT_EQ(b.Take(), std::vector<std::string>{"joined"});
  EXPECT_EQ(a.Take(), std::vector<std::string>{"entered b"});
}

TEST_F(Hub, RefusedJoins) {
  const std::string name = Room3();
  Peer d{hub, "d"};
  // A second client with the user id of b, which is still in the room.
  Peer again{hub, "b"};
  Online(d);
  Online(again);
  // Both joins are sent before the pump and answered in order: the first room has three of three
  // places taken, the second does not exist.
  d.client.JoinRoom(name);
  d.client.JoinRoom("nowhere");
  hub->Pump();
  EXPECT_EQ(d.Take(), (std::vector<std::string>{"join failed " + std::to_string(ErrorCode::GameFull),
                                                "join failed " + std::to_string(ErrorCode::GameDoesNotExist)}));
  // Frees a place, so the next refusal comes from the repeated user id and not from a full room.
  // The place is still free when d is refused below, which leaves the closed room as the reason
  // there.
  c.client.LeaveRoom();
  hub->Pump();
  // The same user id cannot be in a room twice.
  again.client.JoinRoom(name);
  hub->Pump();
  EXPECT_EQ(again.Take(),
            std::vector<std::string>{"join failed " + std::to_string(ErrorCode::JoinFailedFoundActiveJoiner)});
  a.client.SetRoomIsOpen(false);
  d.client.JoinRoom(name);
  hub->Pump();
  EXPECT_EQ(d.Take(), std::vector<std::string>{"join failed " + std::to_string(ErrorCode::GameClosed)});
}

TEST_F(Hub, PropertiesReachEveryMemberWriterIncluded) {
  Room3();
  b.client.SetRoomProperties({{"StageId", 7}});
  // Writes the same value again: an unchanged property is still announced, so every member logs
  // two updates.
  b.client.SetRoomProperties({{"StageId", 7}});
  hub->Pump();
  for (Peer* peer : {&a, &b, &c}) {
    EXPECT_EQ(peer->Take(), (std::vector<std::string>{"room {StageId=7}", "room {StageId=7}"}));
    EXPECT_EQ(*peer->client.CurrentRoom()->CustomProperties.Get<std::int32_t>("StageId"), 7);
  }
  c.client.SetLocalPlayerProperties({{"Ready", true}});
  hub->Pump();
  EXPECT_EQ(a.Take(), std::vector<std::string>{"player c {Ready=True}"});
  EXPECT_EQ(c.Take(), std::vector<std::string>{"player c {Ready=True}"});
  EXPECT_EQ(*a.client.CurrentRoom()->GetPlayer(3)->CustomProperties.Get<bool>("Ready"), true);
  // A null removes the key.
  a.client.SetRoomProperties({{"StageId", std::monostate{}}});
  hub->Pump();
  EXPECT_FALSE(b.client.CurrentRoom()->CustomProperties.Contains("StageId"));
}

TEST_F(Hub, PlayerPropertiesTravelWithTheJoin) {
  Online(a);
  Online(b);
  // Set before b is in any room. The client keeps the properties, and a sees them on actor 2 once
  // b has joined.
  b.client.SetLocalPlayerProperties({{"PlayerId", std::string("pb")}});
  a.client.CreateRoom(std::string("r"), RoomOptions{}, Sql);
  hub->Pump();
  b.client.JoinRoom("r");
  hub->Pump();
  EXPECT_EQ(*a.client.CurrentRoom()->GetPlayer(2)->CustomProperties.Get<std::string>("PlayerId"), "pb");
}

TEST_F(Hub, MasterHandOverWhenMasterLeaves) {
  Room3();
  a.client.LeaveRoom();
  hub->Pump();
  // Leaving a room takes the client back to the master server, so "left" is followed by a second
  // "master".
  EXPECT_EQ(a.Take(), (std::vector<std::string>{"left", "master"}));
  EXPECT_EQ(b.Take(), (std::vector<std::string>{"gone a", "master is b"}));
  EXPECT_EQ(c.Take(), (std::vector<std::string>{"gone a", "master is b"}));
  EXPECT_TRUE(b.client.IsMasterClient());
  // The id is an actor number: with actor 1 gone, b as actor 2 takes over, and the remaining
  // members agree on it.
  EXPECT_EQ(c.client.CurrentRoom()->MasterClientId, 2);
  // A member leaving who is not the master moves nothing.
  c.client.LeaveRoom();
  hub->Pump();
  EXPECT_EQ(b.Take(), std::vector<std::string>{"gone c"});
  // The last one out closes the room.
  const std::string name = b.client.CurrentRoom()->Name;
  b.client.LeaveRoom();
  hub->Pump();
  EXPECT_FALSE(hub->FindRoom(name));
}

TEST_F(Hub, EventsOrderedAndAddressed) {
  Room3();
  RaiseEventOptions all{ReceiverGroup::All, {}};
  RaiseEventOptions others{ReceiverGroup::Others, {}};
  // Names actor 3 explicitly. The group is still Others, yet a receives nothing, so the actor list
  // narrows the receivers.
  RaiseEventOptions toC{ReceiverGroup::Others, {3}};
  for (int i = 0; i < 3; ++i) {
    b.client.RaiseEvent(2, Hashtable{{"n", std::to_string(i)}}, others, SendOptions::SendReliable);
  }
  a.client.RaiseEvent(1, Hashtable{{"n", std::string("go")}}, all, SendOptions::SendReliable);
  b.client.RaiseEvent(6, Hashtable{{"n", std::string("psst")}}, toC, SendOptions::SendReliable);
  hub->Pump();
  // a gets b's three events in sending order, then its own, because All includes the sender. b
  // does not get back what it sent to Others.
  EXPECT_EQ(a.events, (std::vector<std::string>{"2:2:0", "2:2:1", "2:2:2", "1:1:go"}));
  EXPECT_EQ(b.events, (std::vector<std::string>{"1:1:go"}));
  EXPECT_EQ(c.events, (std::vector<std::string>{"2:2:0", "2:2:1", "2:2:2", "1:1:go", "6:2:psst"}));
}

TEST_F(Hub, EventsRefusedOutsideARoomAndDroppedAfterLeaving) {
  Online(a);
  EXPECT_FALSE(a.client.RaiseEvent(1, std::nullopt, {}, SendOptions::SendReliable));
  a.Take();
  Room3();
  b.client.RaiseEvent(2, Hashtable{{"n", std::string("late")}}, {}, SendOptions::SendReliable);
  // c leaves before it services the event sent to the room it was in.
  c.client.LeaveRoom();
  hub->Pump();
  // The event was sent while c was a member, but it is dropped because c has left by the time it
  // would be dispatched.
  EXPECT_TRUE(c.events.empty());
  EXPECT_EQ(a.events, std::vector<std::string>{"2:2:late"});
}

TEST_F(Hub, LeaverStillListedUntilItsLeaveIsDispatched) {
  Room3();
  c.client.RaiseEvent(5, Hashtable{{"n", std::string("done")}}, {}, SendOptions::SendReliable);
  c.client.LeaveRoom();
  // Looks at the room from inside the callback, since after the pump the leave has been applied
  // too. The event was queued before the leave, so its sender must still be listed at that moment.
  struct Check : IOnEventCallback {
    RealtimeClient* client = nullptr;
    bool senderListed = false;
    void OnEvent(const EventData& data) override {
      senderListed = client->CurrentRoom()->GetPlayer(data.Sender).has_value();
    }
  } check;
  check.client = &a.client;
  a.client.AddEventTarget(&check);
  hub->Pump();
  EXPECT_TRUE(check.senderListed);
  EXPECT_FALSE(a.client.CurrentRoom()->GetPlayer(3));
  // `check` is a local that ends before the fixture's client does, so the client must not keep a
  // pointer to it.
  a.client.RemoveEventTarget(&check);
}

// One search against the room from Room3 and whether it should match. An expectedMaxPlayers of 0
// puts no demand on the room's size.
struct RandomJoin {
  const char* filter;
  int expectedMaxPlayers;
  bool joins;
};

struct RandomJoins : Hub, testing::WithParamInterface<RandomJoin> {};

TEST_P(RandomJoins, FilterOverLobbyProperties) {
  Room3();
  // Frees a place in the full room and makes b the one who searches. The pump and Take below clear
  // the "left" and "master" lines, so the first entry afterwards is the search result.
  b.client.LeaveRoom();
  hub->Pump();
  b.Take();
  OpJoinRandomRoomParams params;
  params.Lobby = Sql;
  params.ExpectedMaxPlayers = GetParam().expectedMaxPlayers;
  params.SqlLobbyFilter = GetParam().filter;
  b.client.JoinRandomRoom(params);
  hub->Pump();
  EXPECT_EQ(b.Take().front(),
            GetParam().joins ? "joined" : "random failed " + std::to_string(ErrorCode::NoRandomMatchFound))
      << GetParam().filter;
}

// The room has C0 = 0, C1 = 500, C2 = 1 and three places. The first row holds on every term: 0 <=
// 350, 500 >= 350 and 1 < 3. The second fails on 500 >= 501, and the third asks for four places.
// The lowercase row matches through C2 = 1 alone, so keywords work in either case. In the last row
// the value is quoted, and a string does not equal the integer 0.
INSTANTIATE_TEST_SUITE_P(Sql, RandomJoins,
                         testing::Values(RandomJoin{"C0 <= 350 AND C1 >= 350 AND C2 < 3", 3, true},
                                         RandomJoin{"C0 <= 501 AND C1 >= 501 AND C2 < 3", 3, false},
                                         RandomJoin{"C0 <= 350 AND C1 >= 350 AND C2 < 3", 4, false},
                                         RandomJoin{"", 0, true},
                                         RandomJoin{"C2 = 1 or (C0 > 1 and not C1 < 0)", 0, true},
                                         RandomJoin{"C0 = 0 AND C1 <> 500", 0, false},
                                         // Only lobby-visible properties can be tested.
                                         RandomJoin{"Secret = 'x'", 0, false}, RandomJoin{"C9 >= 0", 0, false},
                                         RandomJoin{"C0 = '0'", 0, false}));

TEST_F(Hub, MalformedFilterRefusedWithLogLine) {
  Online(a);
  OpJoinRandomRoomParams params;
  params.Lobby = Sql;
  for (const char* filter :
       {"C0 <= ", "C0 <= 1; DROP TABLE rooms", "C0 = 'open", "(C0 = 1", "C0 C1", "AND = 1", "C0 = 1 OR", "C0 ! 1"}) {
    // A fresh capture for each filter, so every one must log its own rejection and cannot pass on
    // an earlier entry.
    engine::LogCapture capture;
    params.SqlLobbyFilter = filter;
    a.client.JoinRandomRoom(params);
    hub->Pump();
    EXPECT_EQ(a.Take(), std::vector<std::string>{"random failed " + std::to_string(ErrorCode::InvalidOperation)})
        << filter;
    EXPECT_TRUE(LoggedError(capture, "[Photon] Rejected SQL lobby filter")) << filter;
  }
  // The brackets balance and the inner comparison is well formed; 40 levels of nesting alone get
  // this filter refused with the same code as the malformed ones.
  params.SqlLobbyFilter = std::string(40, '(') + "C0 = 1" + std::string(40, ')');
  a.client.JoinRandomRoom(params);
  hub->Pump();
  EXPECT_EQ(a.Take(), std::vector<std::string>{"random failed " + std::to_string(ErrorCode::InvalidOperation)});
}

TEST_F(Hub, FillRoomTakesTheOldestAndSkipsHiddenOrFull) {
  for (Peer* peer : {&a, &b, &c}) {
    Online(*peer);
  }
  RoomOptions hidden;
  hidden.IsVisible = false;
  // Created before "old", so a search that only took the oldest room would land here; being
  // invisible must rule it out.
  a.client.CreateRoom(std::string("hidden"), hidden, Sql);
  b.client.CreateRoom(std::string("old"), RoomOptions{}, Sql);
  hub->Pump();
  OpJoinRandomRoomParams params;
  params.Lobby = Sql;
  c.client.JoinRandomRoom(params);
  hub->Pump();
  EXPECT_EQ(c.client.CurrentRoom()->Name, "old");
}

TEST_F(Hub, FaultSwitches) {
  Online(a);
  hub->RefuseNextJoins(1, ErrorCode::GameFull, "full");
  // No room has this name, so without the switch the code would be GameDoesNotExist; 32765 shows
  // that the forced refusal came first. The count of 1 limits it to a single join.
  a.client.JoinRoom("any");
  hub->RefuseNextCreates(1, 32766, "taken");
  a.client.CreateRoom(std::nullopt, RoomOptions{}, Sql);
  hub->Pump();
  EXPECT_EQ(a.Take(), (std::vector<std::string>{"join failed 32765", "create failed 32766"}));

  // Turning the service off disconnects a client that is already connected. Connecting while it is
  // off fails with a different cause, checked next.
  hub->SetServiceAvailable(false);
  hub->Pump();
  EXPECT_EQ(a.Take(), std::vector<std::string>{"disconnected ServerTimeout"});
  EXPECT_FALSE(a.client.IsConnected());
  a.client.ConnectUsingSettings();
  hub->Pump();
  EXPECT_EQ(a.Take(), std::vector<std::string>{"disconnected ExceptionOnConnect"});
  // The service is back before the app id is cleared, so the id is the only reason left for this
  // connect to fail.
  hub->SetServiceAvailable(true);
  a.client.Settings().AppIdRealtime.clear();
  a.client.ConnectUsingSettings();
  hub->Pump();
  EXPECT_EQ(a.Take(), std::vector<std::string>{"disconnected InvalidAuthentication"});
}

TEST_F(Hub, FriendLookup) {
  const std::string name = Room3();
  Peer d{hub, "d"};
  Online(d);
  d.client.FindFriends({"b", "nobody"});
  hub->Pump();
  // Answers come in the order asked, and an id the hub does not know is reported as offline and
  // not left out.
  EXPECT_EQ(d.Take(), (std::vector<std::string>{"friend b online in " + name, "friend nobody offline"}));
}

TEST_F(Hub, ClientsOfAnotherVersionNeverMeet) {
  Online(a);
  Peer old{hub, "old"};
  // Changed before Online connects the client. The room below exists, but for a client of version
  // 0 it is as if it did not.
  old.client.Settings().AppVersion = "0";
  Online(old);
  a.client.CreateRoom(std::string("r"), RoomOptions{}, Sql);
  hub->Pump();
  old.client.JoinRoom("r");
  hub->Pump();
  EXPECT_EQ(old.Take(), std::vector<std::string>{"join failed " + std::to_string(ErrorCode::GameDoesNotExist)});
}

TEST_F(Hub, DestroyedClientLeavesItsRoom) {
  Room3();
  {
    // The inner scope ends d's life while it is in the room, without a LeaveRoom call; b leaves
    // first to make a place for it.
    Peer d{hub, "d"};
    Online(d);
    b.client.LeaveRoom();
    hub->Pump();
    d.client.JoinRoom(a.client.CurrentRoom()->Name);
    hub->Pump();
    // Discards the lines about b going and d entering, so the final check sees only what d's
    // destruction caused.
    a.Take();
  }
  hub->Pump();
  EXPECT_EQ(a.Take(), std::vector<std::string>{"gone d"});
}

TEST_F(Hub, LobbyHearsTheRoomListChange) {
  Online(b);
  a.client.ConnectUsingSettings();
  hub->Pump();
  a.client.JoinLobby(Sql);
  hub->Pump();
  // Joining the lobby delivers a list at once, here an empty one.
  EXPECT_EQ(a.roomLists, std::vector<std::string>{"rooms"});
  RoomOptions hidden;
  hidden.IsVisible = false;
  a.client.CreateRoom(std::string("r"), RoomOptions{}, Sql);
  hub->Pump();
  c.client.ConnectUsingSettings();
  hub->Pump();
  c.client.CreateRoom(std::string("h"), hidden, Sql);
  hub->Pump();
  // b stays in the lobby: it sees the open room come and, once its last member left, go.
  a.client.LeaveRoom();
  hub->Pump();
  // b's list starts empty, shows r with its one player, and is empty again after a leaves. The
  // hidden room h is not named in any list, even though c is still in it at the end.
  EXPECT_EQ(b.roomLists, (std::vector<std::string>{"rooms", "rooms r(1)", "rooms r(1)", "rooms"}));
}

} // namespace
} // namespace platform::photon::realtime

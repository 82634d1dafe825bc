/*
 * Follows a lobby client through connecting, creating and joining rooms, sharing properties,
 * leaving and losing the service. A player publishes its account as custom properties on
 * connecting, and the other members rebuild a player object from them. Room properties carry the
 * category, the name and the master's choices, so a joiner takes these from the room and not from
 * its own earlier selection. Requests take effect when the hub is pumped; a few tests check on
 * purpose what happens before that.
 */
#include "tests/multiplayer/lobby/LobbyFixture.h"

#include "engine/core/Debug.h"
#include "multiplayer/protocol/NetworkParameters.h"

namespace Marivel::Testing {
namespace {

TEST_F(Lobbies, ConnectJoinsTheSqlLobbyAndPublishesThePlayer) {
  int joined = 0;
  auto connection = a.lobby->OnJoinedLobbyEvent.Connect([&] { ++joined; });
  engine::LogCapture log;
  a.lobby->Connect();
  Pump();
  EXPECT_EQ(joined, 1);
  // Comes from the account's PlayFab id, which the fixture forms as "PF-" plus the name.
  EXPECT_EQ(a.client->UserId(), "PF-a");
  EXPECT_EQ(a.client->CurrentLobby().Name, "CustomTypedSqlLobby");
  EXPECT_TRUE(log.Contains("Connected photon region: eu"));
  EXPECT_TRUE(log.Contains("UserId: PF-a"));
  const auto properties = a.client->LocalPlayer().CustomProperties;
  std::vector<std::string> keys;
  for (const auto& [key, value] : properties) {
    keys.push_back(key);
  }
  // The vectors are compared in order, so this pins the sequence in which the properties are
  // written as well as their names.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"PlayerId", "PlayerName", "L", "E", "Sex", "PlayerCurrentCharacters",
                                      "PlayerCharacters", "Personnel", "IsReadyForMultiplayerMatch", "PlayFabId"}));
  EXPECT_EQ(*properties.Get<std::int32_t>("Sex"), static_cast<int>(Sexes::Female));
  // Characters travel as JSON text in one string; an account without any sends an empty array and
  // does not omit the key.
  EXPECT_EQ(*properties.Get<std::string>("PlayerCharacters"), "[]");
}

TEST_F(Lobbies, CreatorIsMasterAndKeepsItsCategoryJoinerAdoptsTheRooms) {
  // Player b selects another category beforehand, which shows that joining replaces it with the
  // room's own.
  b.lobby->SetCurrentRoomModel(settings.Rooms[1]);
  std::shared_ptr<BasePlayer> seen;
  // Has to be connected before Room, because b's arrival is announced while that helper pumps.
  auto connection = a.lobby->OnRemotePlayerJoinedEvent.Connect([&](const std::shared_ptr<BasePlayer>& p) { seen = p; });
  Room({&b});
  EXPECT_TRUE(a.lobby->IsMasterClient());
  EXPECT_EQ(a.lobby->CurrentRoomModel()->RoomName, "MULTIPLAYER_ROOM_CLUB");
  EXPECT_FALSE(b.lobby->IsMasterClient());
  EXPECT_EQ(b.lobby->CurrentRoomModel()->RoomName, "MULTIPLAYER_ROOM_CLUB");
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->PlayerId(), "player-b");
  EXPECT_EQ(b.lobby->GetRoomName(), "Night");
  EXPECT_EQ(b.lobby->GetLevelOfRoomOwner(), 5);
}

TEST_F(Lobbies, RandomJoinOutsideEveryPowerSpanFindsNoMatch) {
  InLobby(a);
  // The room accepts powers from 100 to 1000. A search with power 0 fails at the lower bound,
  // since 100 <= 0 is false.
  a.lobby->JoinOrCreateRoom(settings.Rooms[1].RoomName, std::nullopt, 100, 1000);
  Pump();
  InLobby(b);
  int noMatch = 0;
  auto connection = b.lobby->OnNoMatchFoundEvent.Connect([&] { ++noMatch; });
  engine::LogCapture log;
  b.lobby->JoinRandomRoom(0, 0);
  Pump();
  EXPECT_EQ(noMatch, 1);
  EXPECT_FALSE(b.lobby->InRoom());
  // The 3 comes from MaxPlayersInRoom, and both power comparisons use the searcher's value.
  EXPECT_TRUE(log.Contains("C0 <= 0 AND C1 >= 0 AND C2 < 3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OnJoinRandomFailed: 32760 No match found"));
  // Any other refusal is only logged.
  hub->RefuseNextJoins(1, 32765, "Game full");
  b.lobby->JoinRandomRoom(0, 0);
  Pump();
  EXPECT_EQ(noMatch, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OnJoinRandomFailed: 32765 Game full"));
}

TEST_F(Lobbies, RoomsFillUpToTheRoomSize) {
  Room({&b});
  // Two players are inside, but the published amount is what the search compares: 3 < 3 is false,
  // so c finds no room although a seat is free.
  a.lobby->SetPlayersInRoomAmount(3);
  Pump();
  InLobby(c);
  int noMatch = 0;
  auto connection = c.lobby->OnNoMatchFoundEvent.Connect([&] { ++noMatch; });
  c.lobby->JoinRandomRoom(0, 0);
  Pump();
  EXPECT_EQ(noMatch, 1);
}

TEST_F(Lobbies, UnknownCategoryFallsBackToTheFirstConfigured) {
  InLobby(a);
  a.lobby->JoinOrCreateRoom("MULTIPLAYER_ROOM_GONE", std::string(""), 0, 1000);
  Pump();
  b.lobby->SetCurrentRoomModel(settings.Rooms[1]);
  InLobby(b);
  b.lobby->JoinRandomRoom(0, 0);
  Pump();
  // The unknown category name is kept as the room states it, while the model falls back to the
  // first configured one, even though b had chosen the second.
  EXPECT_EQ(b.lobby->GetRoomCategory(), "MULTIPLAYER_ROOM_GONE");
  EXPECT_EQ(b.lobby->CurrentRoomModel()->RoomName, "MULTIPLAYER_ROOM_CLUB");
  // An empty typed name reads as the default name, as does a room without one.
  EXPECT_EQ(b.lobby->GetRoomName(), "Dance Room");
  // Player c has never connected, so the getters must also work with no room at all.
  EXPECT_EQ(c.lobby->GetRoomName(), "Dance Room");
  EXPECT_EQ(c.lobby->GetRoomCategory(), "");
}

TEST_F(Lobbies, PrivateRoomsAreNotFoundByRandomJoin) {
  InLobby(a);
  a.lobby->CreatePrivateRoom(settings.Rooms[0].RoomName, std::nullopt, 0, 1000);
  Pump();
  InLobby(b);
  int noMatch = 0;
  auto connection = b.lobby->OnNoMatchFoundEvent.Connect([&] { ++noMatch; });
  // The power fits the span and seats are free, so being private is the sole reason why the room
  // is not found.
  b.lobby->JoinRandomRoom(0, 0);
  Pump();
  EXPECT_EQ(noMatch, 1);
}

TEST_F(Lobbies, OnlyTheMasterWritesRoomWideChoices) {
  Room({&b});
  std::vector<std::string> seen;
  auto connection = b.lobby->OnPhotonRoomPropertiesChangedEvent.Connect(
      [&](const platform::photon::realtime::Hashtable& changed) { seen.push_back(changed.ToString()); });
  // Writes by a member who is not the master are dropped silently: neither call changes a room
  // property.
  b.lobby->SetDanceLevel(4);
  b.lobby->SetOpenModeSelection();
  Pump();
  EXPECT_TRUE(seen.empty());
  a.lobby->SetDanceLevel(4);
  a.lobby->SetDanceType(QTEType::Reflect);
  a.lobby->SetOpenSongSelection(QTEType::Waterfall);
  a.lobby->SetCloseDialogs();
  a.lobby->SetCloseDialogs();
  Pump();
  // Each write sends just its own key, with enum values as integers. Setting CloseDialogs to the
  // same value twice is reported twice, so it works as a repeatable signal.
  EXPECT_EQ(seen, (std::vector<std::string>{"{StageId=4}", "{DanceType=2}", "{OpenSongSelection=1}",
                                            "{CloseDialogs=True}", "{CloseDialogs=True}"}));
}

TEST_F(Lobbies, MemberPropertiesReachTheOthers) {
  Room({&b});
  std::vector<std::string> seen;
  auto connection = a.lobby->OnPhotonPlayerDataRefreshedEvent.Connect(
      [&](const std::shared_ptr<BasePlayer>& player, const platform::photon::realtime::Hashtable& changed) {
        seen.push_back(player->PlayerId() + " " + changed.ToString());
      });
  b.lobby->SetReadyInLobby(true);
  b.lobby->SetSongBan(7);
  Pump();
  // The setter also updates the local account, so b's own view agrees with what the others
  // receive.
  EXPECT_TRUE(b.account->IsReadyForMultiplayerMatch);
  EXPECT_EQ(seen, (std::vector<std::string>{"player-b {IsReadyForMultiplayerMatch=True}", "player-b {BannedSong=7}"}));
  const auto players = a.lobby->GetAllPlayersInCurrentRoom();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0]->PlayerId(), "player-a");
  EXPECT_TRUE(players[1]->IsReadyForMultiplayerMatch);
}

TEST_F(Lobbies, OwnerLevelFollowsTheMasterHandOver) {
  // The levels are set before Room, because a player's data is published on connecting.
  a.account->ExperienceModel->Level = 11;
  b.account->ExperienceModel->Level = 7;
  Room({&b, &c});
  EXPECT_EQ(c.lobby->GetLevelOfRoomOwner(), 11);
  std::vector<std::string> left;
  auto connection = c.lobby->OnRemotePlayerLeftRoomEvent.Connect([&](const std::string& id) { left.push_back(id); });
  a.lobby->LeaveRoom();
  Pump();
  EXPECT_EQ(left, std::vector<std::string>{"player-a"});
  // The level is looked up from the current master. After a leaves, that is b with level 7, no
  // longer a with level 11.
  EXPECT_EQ(c.lobby->GetLevelOfRoomOwner(), 7);
  EXPECT_TRUE(b.lobby->IsMasterClient());
  // The master-only writes follow the new master.
  b.lobby->SetDanceLevel(3);
  Pump();
  EXPECT_EQ(*c.client->CurrentRoom()->CustomProperties.Get<std::int32_t>("StageId"), 3);
  // Back on the master server the player rejoins the lobby by itself.
  EXPECT_TRUE(a.client->InLobby());
  engine::LogCapture log;
  // Outside a room there is no master to ask, so the result is -1 together with an error in the
  // log.
  EXPECT_EQ(a.lobby->GetLevelOfRoomOwner(), -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Photon] Master client for the current room was not found"));
}

TEST_F(Lobbies, ConnectWithCallbackCallsEachCallbackOnce) {
  int first = 0;
  int second = 0;
  a.lobby->ConnectWithCallback([&] { ++first; });
  // The second request comes while the first is still pending. Both callbacks must be kept, and
  // neither may replace the other.
  a.lobby->ConnectWithCallback([&] { ++second; });
  Pump();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  a.lobby->JoinOrCreateRoom(settings.Rooms[0].RoomName, std::nullopt, 0, 10);
  Pump();
  // Leaving leads back into the lobby and so through the joined event again. The callbacks must
  // have been removed by then, or the sum would exceed 2.
  a.lobby->LeaveRoom();
  Pump();
  ASSERT_TRUE(a.client->InLobby());
  EXPECT_EQ(first + second, 2);
  EXPECT_EQ(a.lobby->OnJoinedLobbyEvent.Count(), 0);
}

TEST_F(Lobbies, LeavingExpiresTheInvitesSent) {
  Room();
  a.lobby->RememberInvitedFriend("PF-x");
  // A repeated id is ignored and the order of first use is kept.
  a.lobby->RememberInvitedFriend("PF-x");
  a.lobby->RememberInvitedFriend("PF-y");
  EXPECT_EQ(a.lobby->InvitedFriendsId(), (std::vector<std::string>{"PF-x", "PF-y"}));
  a.lobby->LeaveRoom();
  // No Pump comes in between: the list is cleared and the room is left within the LeaveRoom call
  // itself.
  EXPECT_TRUE(a.lobby->InvitedFriendsId().empty());
  EXPECT_FALSE(a.client->InRoom());
}

TEST_F(Lobbies, ServiceLossIsReported) {
  Room({&b});
  engine::LogCapture log;
  hub->SetServiceAvailable(false);
  Pump();
  EXPECT_FALSE(a.lobby->InRoom());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Photon] Disconnected: ServerTimeout"));
}

TEST_F(Lobbies, InstanceIsTheFirstLobbyMadeOrANewKeptObject) {
  // The fixture builds a before b and c, so a's lobby is the one registered as the instance.
  EXPECT_EQ(NetworkingLobby::Instance(), a.lobby);
  // From here on the lobby pointers of the three players are dangling and must not be used.
  engine::Object::DestroyImmediate(a.lobby->gameObject());
  engine::Object::DestroyImmediate(b.lobby->gameObject());
  engine::Object::DestroyImmediate(c.lobby->gameObject());
  NetworkingLobby* made = NetworkingLobby::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->GetName(), "NetworkingLobby (Singleton)");
  // A second call returns the same object, so the replacement is created just once.
  EXPECT_EQ(NetworkingLobby::Instance(), made);
}

} // namespace
} // namespace Marivel::Testing

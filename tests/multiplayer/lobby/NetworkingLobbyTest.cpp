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
  EXPECT_EQ(a.client->UserId(), "PF-a");
  EXPECT_EQ(a.client->CurrentLobby().Name, "CustomTypedSqlLobby");
  EXPECT_TRUE(log.Contains("Connected photon region: eu"));
  EXPECT_TRUE(log.Contains("UserId: PF-a"));
  const auto properties = a.client->LocalPlayer().CustomProperties;
  std::vector<std::string> keys;
  for (const auto& [key, value] : properties) {
    keys.push_back(key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"PlayerId", "PlayerName", "L", "E", "Sex", "PlayerCurrentCharacters",
                                            "PlayerCharacters", "Personnel", "IsReadyForMultiplayerMatch", "PlayFabId"}));
  EXPECT_EQ(*properties.Get<std::int32_t>("Sex"), static_cast<int>(Sexes::Female));
  EXPECT_EQ(*properties.Get<std::string>("PlayerCharacters"), "[]");
}

TEST_F(Lobbies, CreatorIsMasterAndKeepsItsCategoryJoinerAdoptsTheRooms) {
  b.lobby->SetCurrentRoomModel(settings.Rooms[1]);
  std::shared_ptr<BasePlayer> seen;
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

} // namespace
} // namespace Marivel::Testing

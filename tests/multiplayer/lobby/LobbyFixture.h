/*
 * Sets up three players, each with an account, a realtime client and a lobby component, who meet
 * on one in-process hub. The tests call a lobby, pump the hub so that the traffic is delivered,
 * and then look at the state or events of the players. Helpers bring a player into the lobby or
 * gather several in one room with player a as its creator.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/photon/realtime/RealtimeHub.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Marivel::Testing {

// One player of a room: its own lobby client object, realtime client and account, on a shared hub.
struct LobbyPlayer {
  LobbyPlayer(const std::shared_ptr<platform::photon::realtime::RealtimeHub>& hub, const std::string& name,
              const MultiplayerSettings& settings) {
    account = std::make_shared<PlayerAccount>("player-" + name, name, Sexes::Female, 5, 120, std::vector<std::string>{},
                                              std::vector<BasePlayer::CharacterPtr>{},
                                              std::vector<BasePlayer::PersonnelPtr>{});
    // The id becomes the realtime user id on connecting, so it has to be set before Connect;
    // invites look friends up by it.
    account->SetPlayFabId("PF-" + name);
    client = std::make_shared<platform::photon::realtime::RealtimeClient>(hub);
    client->Settings().AppIdRealtime = "marivel-test";
    client->Settings().AppVersion = "1";
    // The game object owns the component. This raw pointer is valid only as long as that object
    // lives.
    lobby = engine::GameObject::Create("Lobby " + name)->AddComponent<NetworkingLobby>();
    lobby->SetRealtimeClient(client);
    lobby->SetLocalPlayer(account);
    lobby->SetMultiplayerSettings(settings);
  }

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<platform::photon::realtime::RealtimeClient> client;
  NetworkingLobby* lobby = nullptr;
};

inline MultiplayerSettings TwoCategories() {
  MultiplayerSettings settings;
  // Three is also the number of players in the fixture, so a, b and c together fill a room.
  settings.MaxPlayersInRoom = 3;
  MultiplayerRoomModel club;
  club.RoomName = "MULTIPLAYER_ROOM_CLUB";
  club.LevelIds = {0, 1};
  MultiplayerRoomModel arena;
  arena.RoomName = "MULTIPLAYER_ROOM_ARENA";
  arena.MinPowerToEnter = 100;
  arena.LevelIds = {2};
  settings.Rooms = {club, arena};
  return settings;
}

struct Lobbies : testing::Test {
  // Members are initialized in declaration order, so the hub and the settings must stay above the
  // players that are built from them.
  std::shared_ptr<platform::photon::realtime::RealtimeHub> hub =
      std::make_shared<platform::photon::realtime::RealtimeHub>();
  MultiplayerSettings settings = TwoCategories();
  LobbyPlayer a{hub, "a", settings};
  LobbyPlayer b{hub, "b", settings};
  LobbyPlayer c{hub, "c", settings};

  void Pump() { hub->Pump(); }

  void InLobby(LobbyPlayer& player) {
    player.lobby->Connect();
    Pump();
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(player.client->InLobby());
  }

  // a creates a public room of the first category; the others random-join it.
  void Room(std::initializer_list<LobbyPlayer*> joiners = {}) {
    InLobby(a);
    a.lobby->SetCurrentRoomModel(settings.Rooms[0]);
    a.lobby->JoinOrCreateRoom(settings.Rooms[0].RoomName, std::string("Night"), 0, 1000);
    Pump();
    ASSERT_TRUE(a.lobby->InRoom());
    // Each joiner is inside before the next one starts, so the actor numbers follow the list: with
    // b and c given, c becomes #3. Power 0 lies in the room's span of 0 to 1000.
    for (LobbyPlayer* player : joiners) {
      InLobby(*player);
      player->lobby->JoinRandomRoom(0, 0);
      Pump();
      ASSERT_TRUE(player->lobby->InRoom());
    }
  }
};

} // namespace Marivel::Testing

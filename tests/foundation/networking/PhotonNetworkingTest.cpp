/*
 * Runs several players against one in-memory hub and checks how the networking component answers
 * requests, passes events on and cleans up. A request is normally answered while the hub is
 * pumped, so a test pumps after each step whose result the next one needs. The usual path is
 * connect, join the SQL lobby, then create or join a room. Callbacks and signals write to one
 * shared log, which lets a test compare their order. The last tests cover the manager, the choice
 * of master client and network ids.
 */
#include "foundation/networking/PhotonNetworking.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/networking/INetworkingManager.h"
#include "foundation/networking/NetworkHelper.h"
#include "foundation/networking/NetworkingManager.h"
#include "platform/photon/realtime/RaiseEventOptions.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/photon/realtime/RealtimeHub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Common::Networking {
namespace {

namespace realtime = platform::photon::realtime;

// Records every custom event it is handed.
struct Recorder : INetworkEventsTransmitter {
  // Static because registration takes just the type, so a test has no instance to ask. It outlives
  // a test and is cleared in SetUp.
  static inline std::vector<std::string> calls;
  void OnRemoteEventCall(std::uint8_t code, const std::optional<realtime::Hashtable>& content, int sender) override {
    // A null here means no content or no string under "t"; the entry then ends with empty text.
    const auto* text = content ? content->Get<std::string>("t") : nullptr;
    calls.push_back(std::to_string(code) + " from " + std::to_string(sender) + ": " + (text ? *text : ""));
  }
  void Dispose() override { calls.push_back("disposed"); }
};

// A PhotonNetworking per player, all on one hub; `log` keeps what the callbacks and events said.
struct Networking : testing::Test {
  std::shared_ptr<realtime::RealtimeHub> hub = std::make_shared<realtime::RealtimeHub>();
  std::vector<std::string> log;

  void SetUp() override { Recorder::calls.clear(); }

  // Gives back a player that is set up but not connected. The settings and the user id are filled
  // in before the component receives the client.
  PhotonNetworking* Player(const std::string& userId) {
    auto client = std::make_shared<realtime::RealtimeClient>(hub);
    client->Settings().AppIdRealtime = "app";
    client->Settings().AppVersion = "1";
    client->SetAuthUserId(userId);
    PhotonNetworking* networking = PhotonNetworking::Create();
    networking->SetRealtimeClient(client);
    return networking;
  }

  INetworking::CompleteCallback Done(std::string what) {
    // The label is copied, but the log is reached through the fixture, so the callback may run
    // only while the fixture lives.
    return [this, what] { log.push_back(what); };
  }
  INetworking::ErrorCallback Failed(std::string what) {
    return [this, what](const std::string& error) { log.push_back(what + ": " + error); };
  }

  // Connected and in the SQL lobby "L".
  PhotonNetworking* InLobby(const std::string& userId) {
    PhotonNetworking* networking = Player(userId);
    networking->Connect("ignored", nullptr, nullptr);
    // The connect answer has to arrive before the lobby is asked for, and the lobby answer before
    // the caller creates or joins a room.
    hub->Pump();
    networking->JoinLobby("L", nullptr, nullptr);
    hub->Pump();
    return networking;
  }

  static realtime::RoomOptions Options(const std::string& mode) {
    realtime::RoomOptions options;
    options.MaxPlayers = 10;
    options.CustomRoomProperties = {{"Mode", mode}, {"Level", 3}};
    // Lists the properties the lobby can see; the join filters on Mode and Level depend on both
    // being named here.
    options.CustomRoomPropertiesForLobby = {"Mode", "Level"};
    return options;
  }
};

TEST_F(Networking, FailedConnectRaisesDisconnectedFirstThenAnswersWithTheCause) {
  PhotonNetworking* networking = Player("a");
  // Connected before the failing request, so the log can show that the signal comes ahead of the
  // error callback.
  const engine::Connection listener = networking->Disconnected().Connect([this] { log.push_back("Disconnected"); });
  hub->SetServiceAvailable(false);
  networking->Connect("v", Done("connected"), Failed("connect failed"));
  hub->Pump();
  EXPECT_EQ(log, (std::vector<std::string>{"Disconnected", "connect failed: ExceptionOnConnect"}));
}

TEST_F(Networking, EachRequestAnswersOnce) {
  PhotonNetworking* a = InLobby("a");
  PhotonNetworking* b = InLobby("b");
  // A failed creation ends its request: a later failure notification reaches nobody.
  hub->RefuseNextCreates(1, 32766, "taken");
  a->CreateRoom("ignored", Options("Battle"), Done("created"), Failed("create failed"));
  hub->Pump();
  // Calls the component's own handler directly. The request has already been answered, so its
  // callback must not run again.
  a->OnCreateRoomFailed(1, "stray");
  EXPECT_EQ(log, (std::vector<std::string>{"create failed: taken"}));

  // A created room ends every request of the player, a joined room every request of the joiner.
  log.clear();
  a->CreateRoom("ignored", Options("Battle"), Done("created"), Failed("create failed"));
  hub->Pump();
  b->JoinRoom("ignored", {{"Mode", std::string("Battle")}}, Done("joined"), Failed("join failed"));
  hub->Pump();
  // Success has to clear the failure callbacks as well; otherwise these two stray calls would add
  // "join failed" and "create failed" to the log.
  b->OnJoinRandomFailed(1, "stray");
  a->OnCreateRoomFailed(1, "stray");
  EXPECT_EQ(log, (std::vector<std::string>{"created", "joined"}));
  EXPECT_EQ(a->PlayersCount(), 2);
  EXPECT_TRUE(b->InRoom());
}

TEST_F(Networking, JoinRoomMatchesTheExpectedLobbyProperties) {
  PhotonNetworking* a = InLobby("a");
  PhotonNetworking* b = InLobby("b");
  a->CreateRoom("", Options("Duel"), nullptr, nullptr);
  hub->Pump();
  // The SQL lobby filters by the expected properties: no "Battle" room exists.
  b->JoinRoom("", {{"Mode", std::string("Battle")}}, Done("joined"), Failed("join failed"));
  hub->Pump();
  // Both values equal those of the room made by Options, so the same player can join after its
  // first search found nothing.
  b->JoinRoom("", {{"Mode", std::string("Duel")}, {"Level", 3}}, Done("joined"), Failed("join failed"));
  hub->Pump();
  EXPECT_EQ(log, (std::vector<std::string>{"join failed: No match found", "joined"}));

  // An expectation the lobby filter cannot say is refused at once, never sent as some other filter.
  log.clear();
  PhotonNetworking* c = InLobby("c");
  engine::LogCapture capture;
  c->JoinRoom("", {{"Mode' OR 1 = 1 --", std::string("x")}}, Done("joined"), Failed("join failed"));
  // The hub has not been pumped since the join, so the one entry shows that the failure was
  // reported from within the call.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(c->InRoom());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

TEST_F(Networking, AskedDisconnectIsQuietAndKeepsTheListeners) {
  PhotonNetworking* a = InLobby("a");
  PhotonNetworking* b = InLobby("b");
  a->CreateRoom("", Options("Duel"), nullptr, nullptr);
  hub->Pump();
  const engine::Connection disconnected = a->Disconnected().Connect([this] { log.push_back("Disconnected"); });
  const engine::Connection joined =
      a->UserConnected().Connect([this](const std::string& id) { log.push_back("in " + id); });
  const engine::Connection left =
      a->UserDisconnected().Connect([this](const std::string& id) { log.push_back("out " + id); });
  b->JoinRoom("", {}, nullptr, nullptr);
  hub->Pump();
  // Logs "out b" at the other player. That player's own disconnect further down must add nothing.
  b->Disconnect();
  hub->Pump();
  EXPECT_FALSE(b->InRoom());

  // The player's own disconnect raises nothing; a lost connection later still reaches the listener,
  // and answers the request that was waiting.
  a->Disconnect();
  hub->Pump();
  // Connects again without renewing the listeners, so the later "Disconnected" entry proves that
  // they survived the asked disconnect.
  a->Connect("", nullptr, nullptr);
  hub->Pump();
  a->JoinLobby("L", nullptr, nullptr);
  InLobby("c")->CreateRoom("", Options("Duel"), nullptr, nullptr);
  hub->Pump();
  a->JoinRoom("", {}, Done("joined"), Failed("join failed"));
  // Cuts the service before the join is pumped, so the request is still waiting when the
  // connection drops. It is answered with the cause, after the Disconnected signal.
  hub->SetServiceAvailable(false);
  hub->Pump();
  EXPECT_EQ(log, (std::vector<std::string>{"in b", "out b", "Disconnected", "join failed: ServerTimeout"}));
}

TEST_F(Networking, TransmittersGetEveryEventInOrderAndAreDisposedWithTheComponent) {
  PhotonNetworking* a = InLobby("a");
  PhotonNetworking* b = InLobby("b");
  a->RegisterEventsTransmitter<Recorder>();
  // Registering the same type twice makes two transmitters, so one event is recorded twice and two
  // disposals follow.
  a->RegisterEventsTransmitter<Recorder>();
  a->CreateRoom("", Options("Duel"), nullptr, nullptr);
  hub->Pump();
  b->JoinRoom("", {}, nullptr, nullptr);
  hub->Pump();
  // The sender joined second and so has actor number 2, which gives "1 from 2: go" for event code
  // 1.
  b->RealtimeClient().RaiseEvent(1, realtime::Hashtable{{"t", std::string("go")}}, realtime::RaiseEventOptions{},
                                 realtime::SendOptions::SendReliable);
  hub->Pump();
  engine::Object::DestroyImmediate(a->gameObject());
  EXPECT_EQ(Recorder::calls, (std::vector<std::string>{"1 from 2: go", "1 from 2: go", "disposed", "disposed"}));
  // Destroying one player's component must not take the current instance away from the other.
  EXPECT_EQ(PhotonNetworking::Current(), b);
}

TEST_F(Networking, ManagerAnswersNullOnceTheNetworkingIsGone) {
  PhotonNetworking* networking = Player("a");
  // The manager receives the life token along with the pointer, so it can answer null once the
  // component is gone.
  Container::ContainerManager::Add<INetworkingManager>(
      std::make_shared<NetworkingManager>(networking, networking->LifeToken()));
  EXPECT_EQ(Container::ContainerManager::Get<INetworkingManager>()->Networking(), networking);
  networking->Dispose();
  // A frame of zero length runs before the check, so a disposal that finishes at the end of a
  // frame is counted.
  engine::Engine::Tick(0.0f);
  EXPECT_EQ(Container::ContainerManager::Get<INetworkingManager>()->Networking(), nullptr);
}

// The master is the member with the lowest actor number; while not connected the player is alone.
TEST_F(Networking, MasterClientByLowestActor) {
  EXPECT_TRUE(NetworkHelper::IsMasterClient(Player("offline")->RealtimeClient()));
  std::vector<PhotonNetworking*> players;
  for (const char* id : {"p1", "p2", "p3", "p4", "p5"}) {
    players.push_back(InLobby(id));
  }
  players[0]->CreateRoom("", Options("Duel"), nullptr, nullptr);
  hub->Pump();
  for (std::size_t i = 1; i < players.size(); ++i) {
    players[i]->JoinRoom("", {}, nullptr, nullptr);
    // Pumping after each join fixes the order, so p2 to p5 get actor numbers 2 to 5.
    hub->Pump();
  }
  // These indexes are actors 1, 4 and 5. With the creator gone, mastership has to move to actor 2.
  for (std::size_t i : {0u, 3u, 4u}) {
    players[i]->LeaveRoom();
  }
  hub->Pump();
  // Actors 2 and 3 are left.
  EXPECT_TRUE(NetworkHelper::IsMasterClient(players[1]->RealtimeClient()));
  EXPECT_FALSE(NetworkHelper::IsMasterClient(players[2]->RealtimeClient()));
  // Connected but in no room, there is no one to be master over.
  EXPECT_FALSE(NetworkHelper::IsMasterClient(players[0]->RealtimeClient()));

  players[1]->LeaveRoom();
  // Having left its room, p5 enters the lobby again before it can search for one.
  players[4]->JoinLobby("L", nullptr, nullptr);
  hub->Pump();
  players[4]->JoinRoom("", {}, nullptr, nullptr);
  hub->Pump();
  // Actors 3 and 6.
  ASSERT_EQ(players[4]->RealtimeClient().LocalPlayer().ActorNumber, 6);
  // A returning player gets a new number instead of its old 5, so actor 3 is now the lowest and
  // becomes master.
  EXPECT_TRUE(NetworkHelper::IsMasterClient(players[2]->RealtimeClient()));
  EXPECT_FALSE(NetworkHelper::IsMasterClient(players[4]->RealtimeClient()));
  // The call takes no client; the answer here is the player created last.
  EXPECT_EQ(NetworkHelper::GetPlayerId(), "p5");
}

TEST(NetworkHelper, IdsAreFreshGuids) {
  const std::string id = NetworkHelper::GenerateNetworkId();
  // 32 hexadecimal digits and four hyphens make 36 characters, and the first hyphen follows eight
  // digits.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  EXPECT_NE(id, NetworkHelper::GenerateNetworkId());
}

} // namespace
} // namespace Common::Networking

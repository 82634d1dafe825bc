/*
 * Tests how copies of one networked view stay in step between two clients in a room. The fixture
 * connects both through a shared hub and gives each a PhotonView with the same id; streams and
 * remote calls go from a view through its client to the hub, and reach the other copy when the hub
 * is pumped. Counters record the streams read, and a log capture shows what was refused. A last
 * test reads a PhotonStream directly.
 */
#include "platform/photon/realtime/PhotonView.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/photon/realtime/RealtimeHub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace platform::photon::realtime {
namespace {

// Writes one number on the owner's copy; records what every other copy reads.
struct Counter : IPhotonObservable {
  // One method serves both directions, so writes and reads must match in order and type. A failed
  // read would leave -1 and show up in `received`.
  void OnPhotonSerializeView(PhotonStream& stream) override {
    if (stream.IsWriting()) {
      stream.SendNext(value);
      return;
    }
    std::int32_t read = -1;
    stream.ReceiveNext(read);
    received.push_back(read);
  }
  std::int32_t value = 0;
  std::vector<std::int32_t> received;
};

// Two members of one room, each with its copy of view 7, which the first member (actor 1) owns.
struct Views : testing::Test {
  // Must stay first: the initializers of both clients call Member, which uses the hub, and members
  // are initialized in declaration order.
  std::shared_ptr<RealtimeHub> hub = std::make_shared<RealtimeHub>();
  std::shared_ptr<RealtimeClient> owner = Member("owner");
  std::shared_ptr<RealtimeClient> other = Member("other");
  PhotonView* ownerView = nullptr;
  PhotonView* otherView = nullptr;
  Counter ownerCounter;
  Counter otherCounter;

  std::shared_ptr<RealtimeClient> Member(const std::string& userId) {
    auto client = std::make_shared<RealtimeClient>(hub);
    client->Settings().AppIdRealtime = "app";
    client->Settings().AppVersion = "1";
    client->SetAuthUserId(userId);
    client->ConnectUsingSettings();
    // Completes the connect, so the returned client is ready to create or join a room.
    hub->Pump();
    return client;
  }

  void SetUp() override {
    // Pumping between create and join makes the owner actor 1 and the other client actor 2, the
    // numbers the tests rely on.
    owner->CreateRoom(std::string("r"), RoomOptions{}, TypedLobby{});
    hub->Pump();
    other->JoinRoom("r");
    hub->Pump();
    ownerView = Copy(owner, ownerCounter);
    otherView = Copy(other, otherCounter);
  }

  PhotonView* Copy(const std::shared_ptr<RealtimeClient>& client, Counter& counter) {
    auto* view = engine::GameObject::Create("copy")->AddComponent<PhotonView>();
    // Both copies get view id 7 and owner actor 1. Only the client differs, and that decides which
    // copy is mine.
    view->Init(client, 7, 1);
    view->AddObserved(&counter);
    return view;
  }
};

TEST_F(Views, OwnerWritesAndOnlyItsStreamIsRead) {
  EXPECT_TRUE(ownerView->IsMine());
  EXPECT_FALSE(otherView->IsMine());
  ownerCounter.value = 42;
  EXPECT_TRUE(ownerView->SendSerialization());
  // A copy that does not own the view sends nothing.
  EXPECT_FALSE(otherView->SendSerialization());
  hub->Pump();
  EXPECT_EQ(otherCounter.received, std::vector<std::int32_t>{42});
  EXPECT_TRUE(ownerCounter.received.empty());

  // A member that claims the view's id without owning it is not believed.
  engine::LogCapture capture;
  // Sends through the client, past the ownership check in the view's SendSerialization, so the
  // check on the receiving side has to stop it.
  other->SendViewStream(7, {std::int32_t{666}});
  hub->Pump();
  EXPECT_TRUE(ownerCounter.received.empty());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                               "[Photon] View 7 dropped a stream from actor 2, which does not own it"));
}

TEST_F(Views, SendTickRunsTenTimesASecond) {
  ownerCounter.value = 1;
  // 60 frames of 1/60 s make one second, so about ten sends; the lower bound of 9 leaves room for
  // one that falls just past the end.
  for (int frame = 0; frame < 60; ++frame) {
    engine::Engine::Tick(1.0f / 60.0f);
  }
  hub->Pump();
  EXPECT_GE(otherCounter.received.size(), 9u);
  EXPECT_LE(otherCounter.received.size(), 10u);
}

TEST_F(Views, RemoteCallsReachTheTargetsInOrder) {
  std::vector<std::string> calls;
  for (PhotonView* view : {ownerView, otherView}) {
    const std::string who = view == ownerView ? "owner" : "other";
    // `who` is captured by value because it ends with the loop pass, while the handler runs later,
    // during the pump.
    view->RegisterRpc("Hit", [&calls, who](const std::vector<StreamValue>& parameters) {
      calls.push_back(who + " " + std::get<std::string>(parameters.at(0)));
    });
  }
  EXPECT_TRUE(otherView->RPC("Hit", RpcTarget::All, {std::string("1")}));
  EXPECT_TRUE(otherView->RPC("Hit", RpcTarget::Others, {std::string("2")}));
  // The owner created the room and so is its master client; it gets call 3 as well as 1 and 2,
  // while the caller runs only call 1.
  EXPECT_TRUE(otherView->RPC("Hit", RpcTarget::MasterClient, {std::string("3")}));
  hub->Pump();
  // Sorting makes the comparison independent of how the calls to the two copies interleave.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{"other 1", "owner 1", "owner 2", "owner 3"}));

  engine::LogCapture capture;
  ownerView->RPC("Missing", RpcTarget::Others);
  hub->Pump();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[Photon] View 7 has no RPC \"Missing\" (called by actor 1)"));
}

TEST_F(Views, DestroyedCopyGetsNothingAndAGoneConnectionSendsNothing) {
  // Only the object goes; its client stays in the room, so the stream is sent with no copy there
  // to read it.
  engine::Object::DestroyImmediate(otherView->gameObject());
  ownerCounter.value = 5;
  ownerView->SendSerialization();
  hub->Pump();
  EXPECT_TRUE(otherCounter.received.empty());

  owner.reset();
  // A null connection here shows that the view does not keep its client alive.
  EXPECT_EQ(ownerView->Connection(), nullptr);
  EXPECT_FALSE(ownerView->SendSerialization());
  EXPECT_FALSE(ownerView->RPC("Hit", RpcTarget::All));
}

TEST(PhotonStream, MistypedOrMissingValuesKeepTheDefault) {
  PhotonStream stream(StreamMode::Reading, {std::string("x"), engine::Vector3(1, 2, 3)});
  std::int32_t number = 9;
  engine::Vector3 vector{};
  engine::Quaternion rotation{};
  // The failed read still uses up its value: the string is passed over, and the next read finds
  // the vector.
  EXPECT_FALSE(stream.ReceiveNext(number));
  EXPECT_EQ(number, 9);
  EXPECT_TRUE(stream.ReceiveNext(vector));
  EXPECT_EQ(vector, engine::Vector3(1, 2, 3));
  // Both values are used up by now, so this read runs past the end and leaves the rotation as it
  // was.
  EXPECT_FALSE(stream.ReceiveNext(rotation));
  EXPECT_EQ(rotation, engine::Quaternion::Identity());
}

} // namespace
} // namespace platform::photon::realtime

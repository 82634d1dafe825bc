#pragma once

#include "engine/core/GameObject.h"
#include "platform/photon/realtime/PhotonView.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/photon/realtime/RealtimeHub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Common::Synchronization {

// Two members of one room on their own hub: the owner (actor 1) and the other player (actor 2).
// Each has its copy of a networked object with view id 7 that the owner owns.
struct RoomOfTwo : testing::Test {
  std::shared_ptr<platform::photon::realtime::RealtimeHub> hub =
      std::make_shared<platform::photon::realtime::RealtimeHub>();
  std::shared_ptr<platform::photon::realtime::RealtimeClient> owner = Member("owner");
  std::shared_ptr<platform::photon::realtime::RealtimeClient> other = Member("other");

  std::shared_ptr<platform::photon::realtime::RealtimeClient> Member(const std::string& userId) {
    auto client = std::make_shared<platform::photon::realtime::RealtimeClient>(hub);
    client->Settings().AppIdRealtime = "app";
    client->Settings().AppVersion = "1";
    client->SetAuthUserId(userId);
    client->ConnectUsingSettings();
    hub->Pump();
    return client;
  }

  void SetUp() override {
    owner->CreateRoom(std::string("r"), {}, {});
    hub->Pump();
    other->JoinRoom("r");
    hub->Pump();
  }

  // An inactive object with its view bound; the caller adds its components, then activates it.
  static engine::GameObject* Copy(const std::shared_ptr<platform::photon::realtime::RealtimeClient>& client,
                                  platform::photon::realtime::PhotonView** view) {
    engine::GameObject* object = engine::GameObject::Create("networked");
    object->SetActive(false);
    *view = object->AddComponent<platform::photon::realtime::PhotonView>();
    (*view)->Init(client, 7, 1);
    return object;
  }
};

} // namespace Common::Synchronization

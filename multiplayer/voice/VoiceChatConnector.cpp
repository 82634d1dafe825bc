/*
 * Connects the lobby to a voice room and turns its events into microphone state, audio sources and
 * visible controls. TryConnect or a regained focus leads to Connect, which creates the client
 * once; the client's events then drive the rest: connected to master joins the room, joined starts
 * recording, and a linked or removed speaker adds or drops an audio source. The toggles are the
 * shared state: their handlers act on a live connection, and later events read them for whatever
 * starts afterwards. SetRoom has to come before a connection is attempted, because an empty room
 * name stops it.
 */
#include "multiplayer/voice/VoiceChatConnector.h"

#include "engine/core/Debug.h"
#include "engine/platform/Permissions.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "platform/photon/voice/VoiceHub.h"
#include "platform/rx/ApplicationEvents.h"

#include <algorithm>

namespace Marivel::Multiplayer {

using Common::Container::ContainerManager;
using platform::photon::voice::VoiceHub;

void VoiceChatConnector::SetParts(const Parts& value) {
  parts = value;
  transmitPlayersAudioToggle = value.transmitPlayersAudioToggle;
  transmitMineAudioToggle = value.transmitMineAudioToggle;
  voiceControls = value.voiceControls;
}

// The name and options are read when the master connection arrives, so a change after that does
// not move a client that has already joined. The room is open but not visible: members reach it by
// its exact name.
void VoiceChatConnector::SetRoom(std::string realtimeRoomName, int maxPlayersInRoom) {
  roomName = std::move(realtimeRoomName);
  roomOptions.maxPlayers = maxPlayersInRoom;
  roomOptions.isOpen = true;
  roomOptions.isVisible = false;
}

// Starts both toggles from the application settings, or on when no ApplicationManager is found.
// The callbacks hold a Ref instead of the bare pointer, so one that fires after the connector is
// gone finds null and does nothing.
void VoiceChatConnector::Awake() {
  bool receive = true;
  bool transmit = true;
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
    receive = app->GetApplicationSettings().ReceiveSoundInVoiceChat;
    transmit = app->GetApplicationSettings().TransmitSoundInVoiceChat;
  }
  engine::Ref<VoiceChatConnector> self(this);
  if (engine::Toggle* toggle = transmitPlayersAudioToggle.Get()) {
    // Set without notifying, so that showing the saved value does not count as a player's change.
    toggle->SetIsOnWithoutNotify(receive);
    toggle->OnValueChanged().AddListener([self](bool isOn) {
      if (VoiceChatConnector* connector = self.Get()) {
        connector->OnPlayersAudioToggled(isOn);
      }
    });
  }
  if (engine::Toggle* toggle = transmitMineAudioToggle.Get()) {
    toggle->SetIsOnWithoutNotify(transmit);
    toggle->OnValueChanged().AddListener([self](bool isOn) {
      if (VoiceChatConnector* connector = self.Get()) {
        connector->OnMineAudioToggled(isOn);
      }
    });
  }
  if (engine::GameObject* controls = voiceControls.Get()) {
    // Hidden until OnJoinedRoom, since the controls have nothing to act on before that.
    controls->SetActive(false);
  }
  focusSubscription = platform::rx::ApplicationEvents::OnApplicationFocus([self](bool focused) {
    if (VoiceChatConnector* connector = self.Get()) {
      connector->OnApplicationFocus(focused);
    }
  });
}

// Runs on the engine's enable and also from Connect, because the first enable usually comes before
// a client exists and returns early. The handlers capture a bare this, which holds only because
// OnDisable and OnDestroy drop these connections.
void VoiceChatConnector::OnEnable() {
  if (client == nullptr) {
    return;
  }
  clientConnections.Add(client->OnConnectedToMaster.Connect([this] { OnConnectedToMaster(); }));
  clientConnections.Add(client->OnJoinedRoom.Connect([this] { OnJoinedRoom(); }));
  clientConnections.Add(client->OnSpeakerLinked.Connect([this](const std::string& id) { OnSpeakerLinked(id); }));
  clientConnections.Add(
      client->OnRemoteVoiceRemoved.Connect([this](const std::string& id) { OnRemoteVoiceRemoved(id); }));
}

void VoiceChatConnector::OnDisable() { clientConnections.DisconnectAll(); }

void VoiceChatConnector::OnDestroy() {
  clientConnections.DisconnectAll();
  if (focusSubscription != nullptr) {
    focusSubscription->Dispose();
    focusSubscription = nullptr;
  }
  for (engine::Toggle* toggle : {transmitPlayersAudioToggle.Get(), transmitMineAudioToggle.Get()}) {
    if (toggle != nullptr) {
      toggle->OnValueChanged().RemoveAllListeners();
    }
  }
  // The voice connection belongs to the lobby scene.
  if (client != nullptr) {
    client->Disconnect();
    client.reset();
  }
}

void VoiceChatConnector::TryConnect() {
  if (engine::Permissions::HasUserAuthorizedPermission(engine::Permissions::Microphone)) {
    Connect();
  } else {
    // The answer is not awaited here: OnApplicationFocus checks the permission again when the
    // application regains focus, and connects then.
    engine::Permissions::RequestUserPermission(engine::Permissions::Microphone);
  }
}

void VoiceChatConnector::OnApplicationFocus(bool focused) {
  // Focus returns many times in a lobby; the connection check keeps a working connection from
  // being started again.
  if (focused && (client == nullptr || !client->IsConnected()) &&
      engine::Permissions::HasUserAuthorizedPermission(engine::Permissions::Microphone)) {
    Connect();
  }
}

// Reuses an existing client, so a retry after a lost connection keeps its subscriptions. The user
// id and hub count only when the client is first created.
void VoiceChatConnector::Connect() {
  if (roomName.empty()) {
    engine::Debug::LogWarning("VoiceChatConnector: no realtime room is known; the lobby goes on without voice", this);
    return;
  }
  if (client == nullptr) {
    if (hub == nullptr) {
      hub = VoiceHub::Local();
    }
    client = hub->CreateClient(userId);
    if (IsActiveAndEnabled()) {
      // Subscribed before the Connect call below, so that its events find their handlers.
      OnEnable();
    }
  }
  client->Connect(platform::photon::voice::VoiceSettings{});
}

void VoiceChatConnector::OnConnectedToMaster() {
  if (client != nullptr) {
    client->JoinOrCreateRoom(roomName, roomOptions, NetworkingLobby::SQL_LOBBY_NAME);
  }
}

void VoiceChatConnector::OnJoinedRoom() {
  if (client == nullptr) {
    return;
  }
  client->StartRecording();
  // The toggle may have been changed before the join, when OnMineAudioToggled ignores it, so its
  // current state is applied here.
  client->SetTransmit(MineAudioOn());
  if (engine::GameObject* controls = voiceControls.Get()) {
    controls->SetActive(true);
  }
}

void VoiceChatConnector::OnSpeakerLinked(const std::string& speaker) {
  // The object's name is the key by which OnRemoteVoiceRemoved finds this speaker again, so both
  // must build it alike.
  engine::GameObject* object = engine::GameObject::Create("Speaker[" + speaker + "]", gameObject());
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetEnabled(PlayersAudioOn());
  playersAudioSources.emplace_back(source);
}

void VoiceChatConnector::OnRemoteVoiceRemoved(const std::string& speaker) {
  const std::string name = "Speaker[" + speaker + "]";
  for (auto it = playersAudioSources.begin(); it != playersAudioSources.end(); ++it) {
    engine::AudioSource* source = it->Get();
    if (source != nullptr && source->gameObject()->GetName() == name) {
      engine::Object::Destroy(source->gameObject());
      playersAudioSources.erase(it);
      // Erasing invalidates the iterator, so the loop has to end here.
      return;
    }
  }
}

// Mutes the others locally by disabling their sources. Without a connection nothing is done;
// speakers linked later take the toggle's state in OnSpeakerLinked.
void VoiceChatConnector::OnPlayersAudioToggled(bool isOn) {
  if (client == nullptr || !client->IsConnected()) {
    return;
  }
  for (const auto& ref : playersAudioSources) {
    if (engine::AudioSource* source = ref.Get()) {
      source->SetEnabled(isOn);
    }
  }
}

void VoiceChatConnector::OnMineAudioToggled(bool isOn) {
  if (client != nullptr && client->IsConnected()) {
    client->SetTransmit(isOn);
  }
}

// A missing toggle counts as on, so a lobby without these controls still plays and transmits.
bool VoiceChatConnector::PlayersAudioOn() const {
  const engine::Toggle* toggle = transmitPlayersAudioToggle.Get();
  return toggle == nullptr || toggle->IsOn();
}

bool VoiceChatConnector::MineAudioOn() const {
  const engine::Toggle* toggle = transmitMineAudioToggle.Get();
  return toggle == nullptr || toggle->IsOn();
}

} // namespace Marivel::Multiplayer

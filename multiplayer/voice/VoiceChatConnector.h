#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "platform/photon/voice/VoiceClient.h"
#include "platform/rx/IDisposable.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::photon::voice {
class VoiceHub;
}

namespace Marivel::Multiplayer {

// The lobby's voice chat: once the microphone may be used, joins the voice room named like the
// realtime room, transmits the microphone and plays the other members. Its two toggles change the
// current lobby only, never the saved settings. The connection ends with the connector.
class VoiceChatConnector : public engine::Component {
public:
  struct Parts {
    engine::Toggle* transmitPlayersAudioToggle = nullptr;
    engine::Toggle* transmitMineAudioToggle = nullptr;
    engine::GameObject* voiceControls = nullptr;
  };
  void SetParts(const Parts& value);
  // The realtime room this lobby stands in and its size; set by the lobby before TryConnect.
  void SetRoom(std::string realtimeRoomName, int maxPlayersInRoom);
  // Tests give a hub of their own; the game uses the local one.
  void SetHub(std::shared_ptr<platform::photon::voice::VoiceHub> value) { hub = std::move(value); }
  void SetUserId(std::string value) { userId = std::move(value); }

  // Connects when the microphone permission is granted, else asks for it.
  void TryConnect();

  const platform::photon::voice::VoiceRoomOptions& RoomOptions() const { return roomOptions; }
  platform::photon::voice::VoiceClient* Client() const { return client.get(); }
  // One audio source per linked remote speaker, in arrival order.
  const std::vector<engine::Ref<engine::AudioSource>>& PlayersAudioSources() const { return playersAudioSources; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void Connect();
  void OnApplicationFocus(bool focused);
  void OnConnectedToMaster();
  void OnJoinedRoom();
  void OnSpeakerLinked(const std::string& speaker);
  void OnRemoteVoiceRemoved(const std::string& speaker);
  void OnPlayersAudioToggled(bool isOn);
  void OnMineAudioToggled(bool isOn);
  bool PlayersAudioOn() const;
  bool MineAudioOn() const;

  Parts parts;
  engine::Ref<engine::Toggle> transmitPlayersAudioToggle;
  engine::Ref<engine::Toggle> transmitMineAudioToggle;
  engine::Ref<engine::GameObject> voiceControls;
  std::shared_ptr<platform::photon::voice::VoiceHub> hub;
  std::shared_ptr<platform::photon::voice::VoiceClient> client;
  std::string userId;
  std::string roomName;
  platform::photon::voice::VoiceRoomOptions roomOptions;
  std::vector<engine::Ref<engine::AudioSource>> playersAudioSources;
  engine::ConnectionList clientConnections;
  platform::rx::DisposablePtr focusSubscription;
};

} // namespace Marivel::Multiplayer

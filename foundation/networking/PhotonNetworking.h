#pragma once

#include "engine/core/Component.h"
#include "foundation/common/IDisposable.h"
#include "foundation/networking/INetworking.h"
#include "platform/photon/realtime/IOnEventCallback.h"
#include "platform/photon/realtime/IRealtimeCallbacks.h"

#include <memory>
#include <vector>

namespace platform::photon::realtime {
class RealtimeClient;
}

namespace Common::Networking {

// INetworking over the realtime service. It lives on its own object that survives scene loads.
// Each request keeps its callbacks until it is answered: a success or a failure ends that request,
// a created or joined room ends every request, and a lost connection answers every request still
// waiting with the disconnect cause's name. A disconnect the caller asked for is not raised as
// Disconnected (the listeners stay subscribed for the next connection).
class PhotonNetworking final : public engine::Component,
                               public INetworking,
                               public Common::IDisposable,
                               public platform::photon::realtime::IRealtimeCallbacks,
                               public platform::photon::realtime::IOnEventCallback {
public:
  // Makes the object (named NETWORKING_WORKER_OBJECT_NAME) with its component, woken.
  static PhotonNetworking* Create();
  // The instance that woke last and is not destroyed; null when none.
  static PhotonNetworking* Current();

  // The connection; made on first use over the process's hub with the framework's settings.
  void SetRealtimeClient(std::shared_ptr<platform::photon::realtime::RealtimeClient> client);
  platform::photon::realtime::RealtimeClient& RealtimeClient();

  Common::Event<>& Disconnected() override { return disconnected; }
  Common::Event<const std::string&>& UserDisconnected() override { return userDisconnected; }
  Common::Event<const std::string&>& UserConnected() override { return userConnected; }
  Common::Event<>& ListRoomUpdated() override { return listRoomUpdated; }

  int PlayersCount() const override;
  bool InRoom() const override;
  bool InLobby() const override;

  // The version is the application's (in its service settings); the argument is not sent.
  void Connect(const std::string& gameVersion, CompleteCallback onComplete, ErrorCallback onError) override;
  void Disconnect() override;
  // An SQL-filtered lobby of that name. The service has no lobby failure answer: onError runs only
  // when the client refuses the request (not connected) or the connection drops.
  void JoinLobby(const std::string& lobbyName, CompleteCallback onComplete, ErrorCallback onError) override;
  // In the current lobby; the service names the room (the name is not sent).
  void CreateRoom(const std::string& roomName, const platform::photon::realtime::RoomOptions& roomOptions,
                  CompleteCallback onComplete, ErrorCallback onError) override;
  // A random room of the current lobby for MAX_PLAYERS_IN_ROOM players whose lobby properties equal
  // the expected ones (the name is not sent).
  void JoinRoom(const std::string& roomName, const platform::photon::realtime::Hashtable& expectedCustomProperties,
                CompleteCallback onComplete, ErrorCallback onError) override;
  void LeaveLobby() override;
  void LeaveRoom() override;

  // Clears the request callbacks and destroys the object.
  void Dispose() override;

  // Service notifications.
  void OnConnectedToMaster() override;
  void OnJoinedLobby() override;
  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnCreateRoomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnJoinRandomFailed(std::int16_t returnCode, const std::string& message) override;
  void OnDisconnected(platform::photon::realtime::DisconnectCause cause) override;
  void OnRoomListUpdate(const std::vector<platform::photon::realtime::Room>& roomList) override;
  void OnPlayerEnteredRoom(const platform::photon::realtime::Player& newPlayer) override;
  void OnPlayerLeftRoom(const platform::photon::realtime::Player& otherPlayer) override;
  void OnEvent(const platform::photon::realtime::EventData& photonEvent) override;

  std::size_t EventsTransmitterCount() const { return eventsTransmitters.size(); }

protected:
  void Awake() override;
  void OnDestroy() override;
  void AddEventsTransmitter(std::unique_ptr<INetworkEventsTransmitter> transmitter) override;

private:
  void Subscribe();
  void Unsubscribe();
  void ClearCallbacks();
  // Ends one request that the service refused: its callbacks are dropped, then the failure runs.
  static void Fail(const std::string& request, CompleteCallback& onDone, ErrorCallback& onFailed,
                   std::int16_t returnCode, const std::string& message);
  // A request the client would not take: logged, and answered as failed at once.
  static void Refuse(const std::string& operation, const ErrorCallback& onError);

  CompleteCallback onConnected;
  CompleteCallback onJoinedLobby;
  CompleteCallback onCreatedRoom;
  CompleteCallback onJoinedRoom;
  ErrorCallback onConnectionFailed;
  ErrorCallback onCreateRoomFailed;
  ErrorCallback onJoinRoomFailed;
  // Kept beside the lobby request: the service itself never refuses a lobby.
  ErrorCallback onJoinLobbyFailed;
  std::vector<std::unique_ptr<INetworkEventsTransmitter>> eventsTransmitters;
  Common::Event<> listRoomUpdated;
  Common::Event<> disconnected;
  Common::Event<const std::string&> userConnected;
  Common::Event<const std::string&> userDisconnected;

  std::shared_ptr<platform::photon::realtime::RealtimeClient> client;
  bool subscribed = false;
  bool disconnectRequested = false;
};

} // namespace Common::Networking

#pragma once

#include "foundation/common/Event.h"
#include "foundation/networking/INetworkEventsTransmitter.h"
#include "platform/photon/realtime/Hashtable.h"
#include "platform/photon/realtime/RoomOptions.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Common::Networking {

// Connecting, lobbies and rooms of a realtime service, independent of the service. Every request
// answers once, through its completion or its error callback.
class INetworking {
public:
  using CompleteCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const std::string& error)>;

  virtual ~INetworking() = default;

  virtual Common::Event<>& Disconnected() = 0;
  virtual Common::Event<const std::string&>& UserDisconnected() = 0;
  virtual Common::Event<const std::string&>& UserConnected() = 0;
  virtual Common::Event<>& ListRoomUpdated() = 0;

  virtual int PlayersCount() const = 0;
  virtual bool InRoom() const = 0;
  virtual bool InLobby() const = 0;

  virtual void Connect(const std::string& gameVersion, CompleteCallback onComplete, ErrorCallback onError) = 0;
  virtual void Disconnect() = 0;
  virtual void JoinLobby(const std::string& lobbyName, CompleteCallback onComplete, ErrorCallback onError) = 0;
  virtual void CreateRoom(const std::string& roomName, const platform::photon::realtime::RoomOptions& roomOptions,
                          CompleteCallback onComplete, ErrorCallback onError) = 0;
  virtual void JoinRoom(const std::string& roomName,
                        const platform::photon::realtime::Hashtable& expectedCustomProperties,
                        CompleteCallback onComplete, ErrorCallback onError) = 0;
  virtual void LeaveLobby() = 0;
  virtual void LeaveRoom() = 0;

  // Makes a T with its parameterless constructor and hands it every custom event from now on.
  template <typename T>
  void RegisterEventsTransmitter() {
    static_assert(std::is_base_of_v<INetworkEventsTransmitter, T>, "transmitters implement INetworkEventsTransmitter");
    AddEventsTransmitter(std::make_unique<T>());
  }

protected:
  virtual void AddEventsTransmitter(std::unique_ptr<INetworkEventsTransmitter> transmitter) = 0;
};

} // namespace Common::Networking

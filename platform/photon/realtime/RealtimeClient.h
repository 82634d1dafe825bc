#pragma once

#include "engine/core/LifeToken.h"
#include "platform/photon/realtime/AppSettings.h"
#include "platform/photon/realtime/ClientState.h"
#include "platform/photon/realtime/DisconnectCause.h"
#include "platform/photon/realtime/EventData.h"
#include "platform/photon/realtime/Hashtable.h"
#include "platform/photon/realtime/OpJoinRandomRoomParams.h"
#include "platform/photon/realtime/PhotonStream.h"
#include "platform/photon/realtime/Player.h"
#include "platform/photon/realtime/RaiseEventOptions.h"
#include "platform/photon/realtime/Room.h"
#include "platform/photon/realtime/RoomOptions.h"
#include "platform/photon/realtime/RpcTarget.h"
#include "platform/photon/realtime/TypedLobby.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::photon::realtime {

class IOnEventCallback;
class IRealtimeCallbacks;
class PhotonView;
class RealtimeHub;

// One connection to the realtime service. Operations return at once (false when the client cannot
// take them now); their results arrive as callbacks on the main thread: every client's queue is
// serviced by the engine frame hook each frame, and Service() runs it on demand (tests).
class RealtimeClient {
public:
  explicit RealtimeClient(std::shared_ptr<RealtimeHub> hub = nullptr);
  RealtimeClient(const RealtimeClient&) = delete;
  RealtimeClient& operator=(const RealtimeClient&) = delete;
  // Leaves the room and disconnects without callbacks.
  ~RealtimeClient();

  const std::shared_ptr<RealtimeHub>& Hub() const { return hub; }

  // The configured application settings, used by ConnectUsingSettings.
  AppSettings& Settings() { return settings; }
  const AppSettings& Settings() const { return settings; }
  // The authentication user id (the other players find this client by it).
  void SetAuthUserId(std::string userId) { authUserId = std::move(userId); }
  const std::string& UserId() const { return authUserId; }

  bool ConnectUsingSettings();
  void Disconnect();
  ClientState State() const { return state; }
  bool IsConnected() const { return state != ClientState::Disconnected; }
  bool IsConnectedAndReady() const { return IsConnected(); }
  bool InLobby() const { return state == ClientState::JoinedLobby; }
  bool InRoom() const { return state == ClientState::Joined; }
  const std::string& CloudRegion() const { return region; }
  DisconnectCause LastDisconnectCause() const { return disconnectCause; }
  // The current round-trip time to the service in milliseconds (the hub's; 0 in-process).
  int GetPing() const;

  bool JoinLobby(const TypedLobby& lobby);
  bool LeaveLobby();
  const TypedLobby& CurrentLobby() const { return lobby; }

  // No name: the service names the room. The creator becomes the master client.
  bool CreateRoom(std::optional<std::string> roomName, const RoomOptions& options, const TypedLobby& typedLobby,
                  const std::vector<std::string>& expectedUsers = {});
  bool JoinRoom(const std::string& roomName);
  bool JoinRandomRoom(const OpJoinRandomRoomParams& params);
  bool LeaveRoom();
  // The room as this client knows it: it follows the callbacks as they are dispatched (a member
  // who left is still listed until OnPlayerLeftRoom runs). Nothing outside a room.
  const std::optional<Room>& CurrentRoom() const { return roomView; }
  // This client as a member (actor -1 outside a room); its properties are kept across rooms and
  // sent with every join.
  Player LocalPlayer() const;
  bool IsMasterClient() const;

  // The local player's properties: merged (null removes a key), and while in a room announced to
  // every member, this client included.
  bool SetLocalPlayerProperties(const Hashtable& properties);
  // Room properties, announced to every member; only in a room.
  bool SetRoomProperties(const Hashtable& properties);
  bool SetRoomIsOpen(bool isOpen);
  bool SetRoomIsVisible(bool isVisible);

  // Reliable, ordered; refused (false) when not in a room.
  bool RaiseEvent(std::uint8_t eventCode, std::optional<Hashtable> content, const RaiseEventOptions& options,
                  SendOptions sendOptions);
  // Network views: a view's observed stream goes to the other members' copies of the same view
  // id, a remote call to the members the target names; both only in a room (false otherwise).
  bool SendViewStream(int viewId, const std::vector<StreamValue>& values);
  bool SendRpc(int viewId, const std::string& method, std::vector<StreamValue> parameters, RpcTarget target);
  void AddView(PhotonView* view);
  void RemoveView(PhotonView* view);

  // Answered by OnFriendListUpdate, one record per id in the asked order.
  bool FindFriends(const std::vector<std::string>& userIds);

  // Registrations; a target removed during a dispatch gets nothing more.
  void AddCallbackTarget(IRealtimeCallbacks* target);
  void RemoveCallbackTarget(IRealtimeCallbacks* target);
  void AddEventTarget(IOnEventCallback* target);
  void RemoveEventTarget(IOnEventCallback* target);

  // Runs the callbacks queued before this call. Returns how many ran.
  int Service();
  bool HasQueuedCallbacks() const { return !inbox.empty(); }
  // Runs every client's queue once (the engine frame hook does this each frame).
  static int ServiceAll();

private:
  friend class RealtimeHub;

  struct Message {
    // Room-scoped messages belong to one stay in a room; they are dropped once the client left it.
    std::optional<std::uint64_t> roomVisit;
    std::function<void(RealtimeClient&)> run;
  };

  void Post(std::function<void(RealtimeClient&)> run, bool roomScoped);
  void DropConnection(DisconnectCause cause, bool notify);
  void ForEachCallbackTarget(const std::function<void(IRealtimeCallbacks&)>& call);
  void DispatchEvent(const EventData& data);
  void DispatchViewStream(int viewId, int senderActor, const std::vector<StreamValue>& values);
  void DispatchRpc(int viewId, int senderActor, const std::string& method, const std::vector<StreamValue>& parameters);
  std::vector<PhotonView*> ViewsWithId(int viewId) const;
  Player* ViewedPlayer(int actorNumber);

  std::shared_ptr<RealtimeHub> hub;
  AppSettings settings;
  std::string authUserId;
  std::string region;
  ClientState state = ClientState::Disconnected;
  DisconnectCause disconnectCause = DisconnectCause::None;
  TypedLobby lobby;
  Hashtable localProperties;
  std::optional<Room> roomView;
  std::uint64_t roomVisit = 0;
  std::deque<Message> inbox;
  std::vector<IRealtimeCallbacks*> callbackTargets;
  std::vector<IOnEventCallback*> eventTargets;
  std::vector<PhotonView*> views;
  // A callback may destroy this client (its owner went away): Service stops there.
  engine::LifeToken life;
};

} // namespace platform::photon::realtime

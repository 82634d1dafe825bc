/*
 * Turns the realtime client's notifications into one-shot answers and events. A request stores its
 * callbacks in fields and asks the client; the matching notification later moves them out, empties
 * the fields and runs the right one. A request the client turns down is answered at once through
 * Refuse. The client is made on first use, and the object is registered with it as callback and
 * event target from Awake until OnDestroy, even when the client is swapped. Room events go on to
 * the registered transmitters.
 */
#include "foundation/networking/PhotonNetworking.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/networking/NetworkingConstants.h"
#include "platform/photon/realtime/DisconnectCause.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/photon/realtime/RealtimeHub.h"

#include <cctype>
#include <utility>
#include <variant>

namespace Common::Networking {
namespace {

namespace realtime = platform::photon::realtime;

// The framework's own application id: its rooms never mix with the game's multiplayer rooms.
constexpr const char* APP_ID = "marivel-realtime";
constexpr const char* LOG_PREFIX = "[PhotonNetworking] ";

// Set by Awake and cleared by OnDestroy; NetworkHelper reaches the connection through it.
PhotonNetworking* current = nullptr;

// Runs a one-shot after it was taken out of its field, so the callback may start the next request.
void Answer(const INetworking::CompleteCallback& callback) {
  // Callers may pass no callback, and calling an empty std::function would throw.
  if (callback) {
    callback();
  }
}

void Answer(const INetworking::ErrorCallback& callback, const std::string& error) {
  if (callback) {
    callback(error);
  }
}

// Keys go into the lobby filter unquoted, so only a letter or underscore followed by letters,
// digits or underscores passes: "C0" and "_a" do, "0C", "a b" and an empty key do not. The casts
// are needed because the cctype functions are undefined for negative char values.
bool IsPropertyName(const std::string& key) {
  if (key.empty() || !(std::isalpha(static_cast<unsigned char>(key[0])) || key[0] == '_')) {
    return false;
  }
  for (const char c : key) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
      return false;
    }
  }
  return true;
}

// The SQL lobby matches rooms by a filter, not by expected properties: "K1 = v1 AND K2 = 'v2'".
// Only names and numbers or texts can be expressed; anything else is refused (nullopt).
std::optional<std::string> FilterFor(const realtime::Hashtable& expected, std::string* refused) {
  std::string filter;
  // One bad entry refuses the whole filter, since leaving it out would match rooms the caller did
  // not ask for. No expected properties give an empty filter, which is not the same as nullopt.
  for (const auto& [key, value] : expected) {
    if (!IsPropertyName(key)) {
      *refused = "property name '" + key + "'";
      return std::nullopt;
    }
    std::string literal;
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      literal = std::to_string(*number);
    } else if (const auto* decimal = std::get_if<float>(&value)) {
      literal = std::to_string(*decimal);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      literal = "'";
      // A quote inside a text is doubled so that it does not end the literal: it's becomes
      // 'it''s'.
      for (const char c : *text) {
        literal += c;
        if (c == '\'') {
          literal += '\'';
        }
      }
      literal += "'";
    } else {
      *refused = "value of '" + key + "'";
      return std::nullopt;
    }
    // The separator is added only before the second and later terms: K1 as the integer 3 and K2 as
    // the text ab give K1 = 3 AND K2 = 'ab', in the table's own order.
    filter += (filter.empty() ? "" : " AND ") + key + " = " + literal;
  }
  return filter;
}

} // namespace

PhotonNetworking* PhotonNetworking::Create() {
  engine::GameObject* object = engine::GameObject::Create(NetworkingConstants::NETWORKING_WORKER_OBJECT_NAME);
  return object->AddComponent<PhotonNetworking>();
}

PhotonNetworking* PhotonNetworking::Current() { return current; }

// Subscribing here goes through RealtimeClient(), so waking makes the client if none was set
// before.
void PhotonNetworking::Awake() {
  engine::GameObject::DontDestroyOnLoad(gameObject());
  current = this;
  Subscribe();
}

// Transmitters are disposed before they are freed, and waiting requests are dropped without an
// answer. The client is shared and may outlive this object, so it must not keep this object as a
// target. Current is cleared only if it is still this one, because a later instance may have taken
// its place.
void PhotonNetworking::OnDestroy() {
  for (auto& transmitter : eventsTransmitters) {
    transmitter->Dispose();
  }
  eventsTransmitters.clear();
  ClearCallbacks();
  Unsubscribe();
  if (current == this) {
    current = nullptr;
  }
}

void PhotonNetworking::Subscribe() {
  // The flag keeps this object from being added twice, which could deliver each notification
  // twice.
  if (subscribed) {
    return;
  }
  RealtimeClient().AddCallbackTarget(this);
  RealtimeClient().AddEventTarget(this);
  subscribed = true;
}

void PhotonNetworking::Unsubscribe() {
  if (!subscribed || !client) {
    return;
  }
  client->RemoveCallbackTarget(this);
  client->RemoveEventTarget(this);
  subscribed = false;
}

void PhotonNetworking::SetRealtimeClient(std::shared_ptr<realtime::RealtimeClient> newClient) {
  if (!newClient) {
    engine::Debug::LogError(std::string(LOG_PREFIX) + "SetRealtimeClient needs a client", this);
    return;
  }
  // The old client must be left while the field still points to it; the targets then move to the
  // new one only if they were registered before, so a client set before Awake is subscribed by
  // Awake. A client passed in keeps its own settings.
  const bool wasSubscribed = subscribed;
  Unsubscribe();
  client = std::move(newClient);
  if (wasSubscribed) {
    Subscribe();
  }
}

// The application id and version are set only on a client made here, and before anyone can connect
// with it.
realtime::RealtimeClient& PhotonNetworking::RealtimeClient() {
  if (!client) {
    client = std::make_shared<realtime::RealtimeClient>(realtime::RealtimeHub::Default());
    client->Settings().AppIdRealtime = APP_ID;
    client->Settings().AppVersion = NetworkingConstants::GAME_VERSION;
  }
  return *client;
}

// The state queries read the field directly, so asking them does not create a client; without one
// they answer 0 or false.
int PhotonNetworking::PlayersCount() const {
  return client && client->CurrentRoom() ? client->CurrentRoom()->PlayerCount() : 0;
}

bool PhotonNetworking::InRoom() const { return client && client->InRoom(); }

bool PhotonNetworking::InLobby() const { return client && client->InLobby(); }

// Reaches the caller before the request method returns, so onError may run inside the call that
// made the request.
void PhotonNetworking::Refuse(const std::string& operation, const ErrorCallback& onError) {
  const std::string error = operation + " is not possible now";
  engine::Debug::LogError(LOG_PREFIX + error);
  Answer(onError, error);
}

void PhotonNetworking::Connect(const std::string& /*gameVersion*/, CompleteCallback onComplete, ErrorCallback onError) {
  // Refused before any field is touched, so the callbacks of an earlier Connect still waiting stay
  // in place.
  if (RealtimeClient().IsConnected()) {
    Refuse("Connect", onError);
    return;
  }
  onConnected = std::move(onComplete);
  onConnectionFailed = std::move(onError);
  // A request to disconnect left over from before must not hide the loss of this new connection.
  disconnectRequested = false;
  RealtimeClient().ConnectUsingSettings();
}

void PhotonNetworking::Disconnect() {
  realtime::RealtimeClient& connection = RealtimeClient();
  if (!connection.IsConnected()) {
    return;
  }
  // Set before the client is asked for anything, so that OnDisconnected finds it whenever the
  // notice comes. Without a connection the method returns earlier and the flag stays unset.
  disconnectRequested = true;
  if (connection.InRoom()) {
    connection.LeaveRoom();
  }
  if (connection.InLobby()) {
    connection.LeaveLobby();
  }
  connection.Disconnect();
}

void PhotonNetworking::JoinLobby(const std::string& lobbyName, CompleteCallback onComplete, ErrorCallback onError) {
  if (!RealtimeClient().JoinLobby(realtime::TypedLobby{lobbyName, realtime::LobbyType::SqlLobby})) {
    Refuse("JoinLobby", onError);
    return;
  }
  onJoinedLobby = std::move(onComplete);
  onJoinLobbyFailed = std::move(onError);
}

void PhotonNetworking::CreateRoom(const std::string& /*roomName*/, const realtime::RoomOptions& roomOptions,
                                  CompleteCallback onComplete, ErrorCallback onError) {
  realtime::RealtimeClient& connection = RealtimeClient();
  // Kept before asking, so whenever the answer comes it finds them.
  onCreatedRoom = std::move(onComplete);
  onCreateRoomFailed = std::move(onError);
  if (!connection.CreateRoom(std::nullopt, roomOptions, connection.CurrentLobby())) {
    // The callback is taken out and both fields are emptied before Refuse runs it, so a retry
    // started inside it keeps its own callbacks. The explicit nullptr matters because a moved-from
    // std::function has no specified content.
    ErrorCallback failed = std::move(onCreateRoomFailed);
    onCreatedRoom = nullptr;
    onCreateRoomFailed = nullptr;
    Refuse("CreateRoom", failed);
  }
}

void PhotonNetworking::JoinRoom(const std::string& /*roomName*/, const realtime::Hashtable& expectedCustomProperties,
                                CompleteCallback onComplete, ErrorCallback onError) {
  realtime::RealtimeClient& connection = RealtimeClient();
  realtime::OpJoinRandomRoomParams params;
  params.Lobby = connection.CurrentLobby();
  params.ExpectedMaxPlayers = NetworkingConstants::MAX_PLAYERS_IN_ROOM;
  // The lobby's type decides how the expected properties are sent: as filter text for an SQL
  // lobby, as a property table for the others. JoinLobby asks for SQL lobbies, so the filter is
  // the path after it.
  if (params.Lobby.Type == realtime::LobbyType::SqlLobby) {
    std::string refused;
    const std::optional<std::string> filter = FilterFor(expectedCustomProperties, &refused);
    // A property that cannot be expressed ends the request before the callbacks are stored and
    // before the client is asked.
    if (!filter) {
      Refuse("JoinRoom with the expected " + refused, onError);
      return;
    }
    params.SqlLobbyFilter = *filter;
  } else {
    params.ExpectedCustomRoomProperties = expectedCustomProperties;
  }
  onJoinedRoom = std::move(onComplete);
  onJoinRoomFailed = std::move(onError);
  if (!connection.JoinRandomRoom(params)) {
    ErrorCallback failed = std::move(onJoinRoomFailed);
    onJoinedRoom = nullptr;
    onJoinRoomFailed = nullptr;
    Refuse("JoinRoom", failed);
  }
}

void PhotonNetworking::LeaveLobby() { RealtimeClient().LeaveLobby(); }

void PhotonNetworking::LeaveRoom() { RealtimeClient().LeaveRoom(); }

void PhotonNetworking::AddEventsTransmitter(std::unique_ptr<INetworkEventsTransmitter> transmitter) {
  if (transmitter) {
    eventsTransmitters.push_back(std::move(transmitter));
  }
}

void PhotonNetworking::ClearCallbacks() {
  onConnected = nullptr;
  onJoinedLobby = nullptr;
  onCreatedRoom = nullptr;
  onJoinedRoom = nullptr;
  onConnectionFailed = nullptr;
  onCreateRoomFailed = nullptr;
  onJoinRoomFailed = nullptr;
  onJoinLobbyFailed = nullptr;
}

// Waiting requests get no answer after this; OnDestroy does the remaining clean-up.
void PhotonNetworking::Dispose() {
  ClearCallbacks();
  engine::Object::Destroy(gameObject());
}

void PhotonNetworking::OnConnectedToMaster() {
  // The pair is emptied before the answer runs, because the callback will often start the next
  // request, and clearing afterwards could wipe what it stored.
  CompleteCallback done = std::move(onConnected);
  onConnected = nullptr;
  onConnectionFailed = nullptr;
  Answer(done);
}

void PhotonNetworking::OnJoinedLobby() {
  CompleteCallback done = std::move(onJoinedLobby);
  onJoinedLobby = nullptr;
  onJoinLobbyFailed = nullptr;
  Answer(done);
}

void PhotonNetworking::OnCreatedRoom() {
  CompleteCallback done = std::move(onCreatedRoom);
  // Must come after the move above, or the completion would be lost, and before Answer, or it
  // would wipe a request started by the callback. OnJoinedRoom keeps the same order.
  ClearCallbacks();
  Answer(done);
}

void PhotonNetworking::OnJoinedRoom() {
  CompleteCallback done = std::move(onJoinedRoom);
  ClearCallbacks();
  Answer(done);
}

void PhotonNetworking::OnCreateRoomFailed(std::int16_t returnCode, const std::string& message) {
  Fail("Room creation", onCreatedRoom, onCreateRoomFailed, returnCode, message);
}

void PhotonNetworking::OnJoinRandomFailed(std::int16_t returnCode, const std::string& message) {
  Fail("Joining a room", onJoinedRoom, onJoinRoomFailed, returnCode, message);
}

// onDone and onFailed refer to the fields themselves, so emptying them here ends the request;
// other waiting requests are untouched. The return code goes only to the log, while the caller
// gets the message.
void PhotonNetworking::Fail(const std::string& request, CompleteCallback& onDone, ErrorCallback& onFailed,
                            std::int16_t returnCode, const std::string& message) {
  ErrorCallback failed = std::move(onFailed);
  onDone = nullptr;
  onFailed = nullptr;
  engine::Debug::LogWarning(LOG_PREFIX + request + " failed (" + std::to_string(returnCode) + "): " + message);
  Answer(failed, message);
}

void PhotonNetworking::OnDisconnected(realtime::DisconnectCause cause) {
  // Read and reset at once, so one requested disconnect silences one notice and a later loss is
  // raised again.
  const bool requested = disconnectRequested;
  disconnectRequested = false;
  if (!requested) {
    disconnected.Invoke();
  }
  // Nothing still waiting can be answered by the service any more.
  const std::string causeName = realtime::DisconnectCauseName(cause);
  // All four are taken out before any runs, so a callback that reconnects at once does not have
  // its new callbacks cleared or answered with the old cause. Requests that were not waiting leave
  // empty functions, which Answer skips.
  ErrorCallback connectFailed = std::move(onConnectionFailed);
  ErrorCallback lobbyFailed = std::move(onJoinLobbyFailed);
  ErrorCallback createFailed = std::move(onCreateRoomFailed);
  ErrorCallback joinFailed = std::move(onJoinRoomFailed);
  ClearCallbacks();
  Answer(connectFailed, causeName);
  Answer(lobbyFailed, causeName);
  Answer(createFailed, causeName);
  Answer(joinFailed, causeName);
}

void PhotonNetworking::OnRoomListUpdate(const std::vector<realtime::Room>& /*roomList*/) { listRoomUpdated.Invoke(); }

void PhotonNetworking::OnPlayerEnteredRoom(const realtime::Player& newPlayer) {
  userConnected.Invoke(newPlayer.UserId);
}

void PhotonNetworking::OnPlayerLeftRoom(const realtime::Player& otherPlayer) {
  userDisconnected.Invoke(otherPlayer.UserId);
}

void PhotonNetworking::OnEvent(const realtime::EventData& photonEvent) {
  // A transmitter may register another: only those present when the event came get it.
  const std::size_t count = eventsTransmitters.size();
  // Walks by index because registering during a call can grow the vector and invalidate iterators.
  // With two present, a third added by the first waits for the next event; the second bound stops
  // the loop if the list has shrunk.
  for (std::size_t i = 0; i < count && i < eventsTransmitters.size(); ++i) {
    eventsTransmitters[i]->OnRemoteEventCall(photonEvent.Code, photonEvent.CustomData, photonEvent.Sender);
  }
}

} // namespace Common::Networking

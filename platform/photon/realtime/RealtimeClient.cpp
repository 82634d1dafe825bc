/*
 * Keeps one client's local view of the realtime service and passes its requests to a shared hub.
 * Requests check the connection state first and return false when it does not fit; results come
 * back as messages in an inbox, which Service runs later on the servicing thread. Each room-scoped
 * message carries the visit number it was posted under, so one left over from an earlier visit is
 * dropped. A process-wide list of live clients lets a single frame hook service them all.
 */
#include "platform/photon/realtime/RealtimeClient.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "platform/photon/realtime/IOnEventCallback.h"
#include "platform/photon/realtime/IRealtimeCallbacks.h"
#include "platform/photon/realtime/PhotonView.h"
#include "platform/photon/realtime/RealtimeHub.h"

#include <algorithm>

namespace platform::photon::realtime {
namespace {

// The function-local static is built on first use, so a client created during static
// initialization still finds a constructed list.
std::vector<RealtimeClient*>& AllClients() {
  static std::vector<RealtimeClient*> clients;
  return clients;
}

void InstallFrameHook() {
  // The static initializer runs once per process, so creating more clients does not install the
  // hook again.
  static const bool installed = [] {
    engine::Engine::SetFrameHook(engine::FramePhase::PlatformEvents, "platform.photon.realtime",
                                 [] { RealtimeClient::ServiceAll(); });
    return true;
  }();
  (void)installed;
}

} // namespace

// A null hub selects the default one. The client registers its raw address both with the hub and
// in the process-wide list, and the destructor undoes both.
RealtimeClient::RealtimeClient(std::shared_ptr<RealtimeHub> serviceHub)
    : hub(serviceHub ? std::move(serviceHub) : RealtimeHub::Default()) {
  hub->Attach(this);
  AllClients().push_back(this);
  InstallFrameHook();
}

RealtimeClient::~RealtimeClient() {
  hub->Detach(this);
  auto& all = AllClients();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool RealtimeClient::ConnectUsingSettings() {
  if (IsConnected()) {
    return false;
  }
  return hub->Connect(this);
}

void RealtimeClient::Disconnect() {
  if (IsConnected()) {
    hub->Disconnect(this);
  }
}

// Resets the local state at once, while listeners hear of it only from a later Service. Local
// player properties are kept for the next connection.
void RealtimeClient::DropConnection(DisconnectCause cause, bool notify) {
  state = ClientState::Disconnected;
  disconnectCause = cause;
  lobby = TypedLobby{};
  roomView.reset();
  // Moving to a new visit number makes queued room messages stale: those stamped 4 are skipped
  // once the counter is 5.
  ++roomVisit;
  if (notify) {
    Post(
        [cause](RealtimeClient& self) {
          self.ForEachCallbackTarget([cause](IRealtimeCallbacks& t) { t.OnDisconnected(cause); });
        },
        false);
  }
}

// Also accepted while already in a lobby: the new lobby replaces the old one and no OnLeftLobby is
// posted. The state changes immediately, before OnJoinedLobby is delivered.
bool RealtimeClient::JoinLobby(const TypedLobby& typedLobby) {
  if (state != ClientState::ConnectedToMasterServer && state != ClientState::JoinedLobby) {
    return false;
  }
  state = ClientState::JoinedLobby;
  lobby = typedLobby;
  Post([](RealtimeClient& self) { self.ForEachCallbackTarget([](IRealtimeCallbacks& t) { t.OnJoinedLobby(); }); },
       false);
  // Asked for only after OnJoinedLobby is queued, so whatever the hub posts to the inbox in answer
  // comes behind it.
  hub->AnnounceRoomList(this);
  return true;
}

bool RealtimeClient::LeaveLobby() {
  if (state != ClientState::JoinedLobby) {
    return false;
  }
  state = ClientState::ConnectedToMasterServer;
  lobby = TypedLobby{};
  Post([](RealtimeClient& self) { self.ForEachCallbackTarget([](IRealtimeCallbacks& t) { t.OnLeftLobby(); }); }, false);
  return true;
}

// True means only that the request reached the hub; success or refusal is reported through the
// callbacks. The expected users are not used.
bool RealtimeClient::CreateRoom(std::optional<std::string> roomName, const RoomOptions& options,
                                const TypedLobby& typedLobby, const std::vector<std::string>& /*expectedUsers*/) {
  if (state != ClientState::ConnectedToMasterServer && state != ClientState::JoinedLobby) {
    return false;
  }
  hub->CreateRoom(this, std::move(roomName), options, typedLobby);
  return true;
}

bool RealtimeClient::JoinRoom(const std::string& roomName) {
  if (state != ClientState::ConnectedToMasterServer && state != ClientState::JoinedLobby) {
    return false;
  }
  hub->JoinRoom(this, roomName);
  return true;
}

bool RealtimeClient::JoinRandomRoom(const OpJoinRandomRoomParams& params) {
  if (state != ClientState::ConnectedToMasterServer && state != ClientState::JoinedLobby) {
    return false;
  }
  hub->JoinRandomRoom(this, params);
  return true;
}

bool RealtimeClient::LeaveRoom() {
  // Joining is accepted as well, so a client can leave before its room-joined callback has run.
  if (state != ClientState::Joining && state != ClientState::Joined) {
    return false;
  }
  hub->LeaveRoom(this, true);
  return true;
}

// The pointer leads into the current room view and must not be kept past a change of that view,
// such as the reset in DropConnection.
Player* RealtimeClient::ViewedPlayer(int actorNumber) {
  if (roomView) {
    for (Player& player : roomView->Players) {
      if (player.ActorNumber == actorNumber) {
        return &player;
      }
    }
  }
  return nullptr;
}

Player RealtimeClient::LocalPlayer() const {
  if (roomView) {
    for (const Player& player : roomView->Players) {
      if (player.IsLocal) {
        Player local = player;
        // The client's own table takes precedence over the room view's copy, so a value just
        // written by SetLocalPlayerProperties can be read back at once.
        local.CustomProperties = localProperties;
        return local;
      }
    }
  }
  // Outside a room the result still carries the user id and properties, but its actor number stays
  // at the default of -1.
  Player player;
  player.UserId = authUserId;
  player.CustomProperties = localProperties;
  player.IsLocal = true;
  return player;
}

bool RealtimeClient::IsMasterClient() const {
  if (!roomView) {
    return false;
  }
  const auto master = roomView->MasterClient();
  return master && master->IsLocal;
}

// Works in any state: the local table is updated first, then the hub is told of the changes alone,
// nulls included, not of the merged table.
bool RealtimeClient::SetLocalPlayerProperties(const Hashtable& properties) {
  localProperties.Merge(properties);
  hub->PlayerPropertiesChanged(this, properties);
  return true;
}

bool RealtimeClient::SetRoomProperties(const Hashtable& properties) {
  if (!InRoom()) {
    return false;
  }
  hub->SetRoomProperties(this, properties);
  return true;
}

bool RealtimeClient::SetRoomIsOpen(bool isOpen) {
  if (!InRoom()) {
    return false;
  }
  // The flag passed as nullopt is the one this call does not set; SetRoomIsVisible does the
  // reverse.
  hub->SetRoomFlags(this, isOpen, std::nullopt);
  return true;
}

bool RealtimeClient::SetRoomIsVisible(bool isVisible) {
  if (!InRoom()) {
    return false;
  }
  hub->SetRoomFlags(this, std::nullopt, isVisible);
  return true;
}

bool RealtimeClient::RaiseEvent(std::uint8_t eventCode, std::optional<Hashtable> content,
                                const RaiseEventOptions& options, SendOptions /*sendOptions*/) {
  if (!InRoom()) {
    return false;
  }
  // Others, All and MasterClient travel as 0, 1 and 2, so reordering the enumeration would change
  // what the hub receives. The send option is not passed on.
  return hub->RaiseEvent(this, eventCode, content, options.TargetActors, static_cast<int>(options.Receivers));
}

int RealtimeClient::GetPing() const { return hub->RoundTripTime(); }

bool RealtimeClient::SendViewStream(int viewId, const std::vector<StreamValue>& values) {
  if (!InRoom()) {
    return false;
  }
  return hub->SendViewStream(this, viewId, values);
}

bool RealtimeClient::SendRpc(int viewId, const std::string& method, std::vector<StreamValue> parameters,
                             RpcTarget target) {
  if (!InRoom()) {
    return false;
  }
  return hub->SendRpc(this, viewId, method, std::move(parameters), target);
}

void RealtimeClient::AddView(PhotonView* view) {
  if (view && std::find(views.begin(), views.end(), view) == views.end()) {
    views.push_back(view);
  }
}

void RealtimeClient::RemoveView(PhotonView* view) {
  views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

// Several registered views may share an id, so all matches are returned. The result is a separate
// list, which lets a dispatch loop continue while handlers add or remove views.
std::vector<PhotonView*> RealtimeClient::ViewsWithId(int viewId) const {
  std::vector<PhotonView*> found;
  for (PhotonView* view : views) {
    if (view->ViewId() == viewId) {
      found.push_back(view);
    }
  }
  return found;
}

void RealtimeClient::DispatchViewStream(int viewId, int senderActor, const std::vector<StreamValue>& values) {
  for (PhotonView* view : ViewsWithId(viewId)) {
    // A reader may destroy another copy: only views still registered get the message.
    if (std::find(views.begin(), views.end(), view) != views.end()) {
      view->ReceiveStream(senderActor, values);
    }
  }
}

void RealtimeClient::DispatchRpc(int viewId, int senderActor, const std::string& method,
                                 const std::vector<StreamValue>& parameters) {
  const std::vector<PhotonView*> targets = ViewsWithId(viewId);
  // A call for an unknown id is logged, whereas DispatchViewStream simply finds no view and does
  // nothing.
  if (targets.empty()) {
    engine::Debug::LogWarning("[Photon] RPC \"" + method + "\" for unknown view " + std::to_string(viewId));
    return;
  }
  for (PhotonView* view : targets) {
    if (std::find(views.begin(), views.end(), view) != views.end()) {
      view->ReceiveRpc(senderActor, method, parameters);
    }
  }
}

bool RealtimeClient::FindFriends(const std::vector<std::string>& userIds) {
  if (!IsConnected() || InRoom() || userIds.empty()) {
    return false;
  }
  hub->FindFriends(this, userIds);
  return true;
}

void RealtimeClient::AddCallbackTarget(IRealtimeCallbacks* target) {
  if (target && std::find(callbackTargets.begin(), callbackTargets.end(), target) == callbackTargets.end()) {
    callbackTargets.push_back(target);
  }
}

void RealtimeClient::RemoveCallbackTarget(IRealtimeCallbacks* target) {
  callbackTargets.erase(std::remove(callbackTargets.begin(), callbackTargets.end(), target), callbackTargets.end());
}

void RealtimeClient::AddEventTarget(IOnEventCallback* target) {
  if (target && std::find(eventTargets.begin(), eventTargets.end(), target) == eventTargets.end()) {
    eventTargets.push_back(target);
  }
}

void RealtimeClient::RemoveEventTarget(IOnEventCallback* target) {
  eventTargets.erase(std::remove(eventTargets.begin(), eventTargets.end(), target), eventTargets.end());
}

// Iterates over a copy so that callbacks may change the registrations. A target removed during the
// round is skipped from then on, and one added during it waits for the next round.
void RealtimeClient::ForEachCallbackTarget(const std::function<void(IRealtimeCallbacks&)>& call) {
  const std::vector<IRealtimeCallbacks*> snapshot = callbackTargets;
  for (IRealtimeCallbacks* target : snapshot) {
    if (std::find(callbackTargets.begin(), callbackTargets.end(), target) != callbackTargets.end()) {
      call(*target);
    }
  }
}

void RealtimeClient::DispatchEvent(const EventData& data) {
  const std::vector<IOnEventCallback*> snapshot = eventTargets;
  for (IOnEventCallback* target : snapshot) {
    if (std::find(eventTargets.begin(), eventTargets.end(), target) != eventTargets.end()) {
      target->OnEvent(data);
    }
  }
}

// Without a room scope the visit number stays unset, and Service then runs the message whatever
// room the client is in by that time.
void RealtimeClient::Post(std::function<void(RealtimeClient&)> run, bool roomScoped) {
  Message message;
  if (roomScoped) {
    message.roomVisit = roomVisit;
  }
  message.run = std::move(run);
  inbox.push_back(std::move(message));
}

int RealtimeClient::Service() {
  // The count is fixed up front so that messages posted by handlers wait for the next call: with
  // three queued and the first posting another, three are handled and one remains.
  std::size_t pending = inbox.size();
  int ran = 0;
  const engine::LifeToken::Watch alive = life.Watcher();
  // Liveness is tested before the inbox because a handler may have destroyed this client. The
  // empty check covers a handler that calls Service itself and drains the queue.
  while (pending-- > 0 && alive.Alive() && !inbox.empty()) {
    // Taken off the queue before it runs, so a nested Service call cannot run the same message
    // twice.
    Message message = std::move(inbox.front());
    inbox.pop_front();
    if (message.roomVisit && *message.roomVisit != roomVisit) {
      // A stale message uses up one of the pending slots but is not counted as run.
      continue;
    }
    message.run(*this);
    ++ran;
  }
  return ran;
}

int RealtimeClient::ServiceAll() {
  int ran = 0;
  // A callback may create or destroy clients, so the loop walks a copy and looks each address up
  // in the live list before using it. A client created during the pass is first serviced in the
  // next one.
  const std::vector<RealtimeClient*> snapshot = AllClients();
  for (RealtimeClient* client : snapshot) {
    const auto& all = AllClients();
    if (std::find(all.begin(), all.end(), client) != all.end()) {
      ran += client->Service();
    }
  }
  return ran;
}

} // namespace platform::photon::realtime

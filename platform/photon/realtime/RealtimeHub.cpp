/*
 * Plays the server side of a room service inside the process, working directly on raw pointers to
 * the attached clients. An operation changes the hub's rooms and members at once, while clients
 * learn of it through closures posted to their queues, which update the client's own view of the
 * room before calling its targets. Enter and LeaveRoom are the two places where membership
 * changes, and both raise the client's roomVisit so that messages queued for an earlier stay can
 * be told apart. A client has to be attached before use and detached before it is destroyed,
 * because the hub doesn't own it.
 */
#include "platform/photon/realtime/RealtimeHub.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "platform/photon/realtime/ErrorCode.h"
#include "platform/photon/realtime/IRealtimeCallbacks.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/photon/realtime/SqlFilter.h"

#include <algorithm>

namespace platform::photon::realtime {
namespace {

// A function-local static is built on first use, so the order in which static objects of different
// source files are initialised doesn't matter. It is returned by reference so that Default can
// fill it and ResetDefault can empty it.
std::shared_ptr<RealtimeHub>& DefaultHub() {
  static std::shared_ptr<RealtimeHub> hub;
  return hub;
}

// The variable exists for its initialiser, which registers the reset during static initialisation.
const bool registered = engine::StaticResets::Register("RealtimeHub", [] { RealtimeHub::ResetDefault(); });

// Built from the settings at the moment of the call: id "abc" with version "1.0" gives "abc/1.0".
// A room keeps the key of its creator, so changing a client's settings later doesn't move the
// room.
std::string AppKey(const RealtimeClient& client) {
  return client.Settings().AppIdRealtime + "/" + client.Settings().AppVersion;
}

} // namespace

RealtimeHub::~RealtimeHub() {
  // Clients may outlive their hub only as disconnected shells.
  for (RealtimeClient* client : clients) {
    client->state = ClientState::Disconnected;
  }
}

// Creates the hub on the first call and again on the first call after a reset.
std::shared_ptr<RealtimeHub> RealtimeHub::Default() {
  auto& hub = DefaultHub();
  if (!hub) {
    hub = std::make_shared<RealtimeHub>();
  }
  return hub;
}

// Gives up just this one reference. A client that still holds the old hub keeps it alive and goes
// on using it, while later calls to Default get a new one.
void RealtimeHub::ResetDefault() { DefaultHub().reset(); }

// Switching back to available only sets the flag; dropped clients stay disconnected until they
// connect again.
void RealtimeHub::SetServiceAvailable(bool value) {
  available = value;
  if (available) {
    return;
  }
  // The walk uses a copy, so a change to the client list on the way can't invalidate the
  // iteration.
  const std::vector<RealtimeClient*> connected = clients;
  for (RealtimeClient* client : connected) {
    if (client->IsConnected()) {
      // The room is left first, while the client still counts as connected. With A and B in one
      // room, A's leaving queues a notice for B, and B's own leaving then raises B's roomVisit,
      // which makes that notice stale.
      LeaveRoom(client, false);
      client->DropConnection(DisconnectCause::ServerTimeout, true);
    }
  }
}

// Replaces an earlier setting, including what was left of its count; a count of 0 or less turns
// refusals off.
void RealtimeHub::RefuseNextJoins(int count, std::int16_t code, std::string message) {
  joinRefusal = Refusal{count, code, std::move(message)};
}

void RealtimeHub::RefuseNextCreates(int count, std::int16_t code, std::string message) {
  createRefusal = Refusal{count, code, std::move(message)};
}

// Covers the rooms of every application key. There is no viewer, so no player in the result is
// marked local.
std::vector<Room> RealtimeHub::Rooms() const {
  std::vector<Room> result;
  for (const auto& room : rooms) {
    result.push_back(Snapshot(*room, nullptr));
  }
  return result;
}

// Compares the name alone, not the application key. As CreateRoom checks new names through here, a
// room name is unique across the whole hub.
std::optional<Room> RealtimeHub::FindRoom(const std::string& name) const {
  for (const auto& room : rooms) {
    if (room->name == name) {
      return Snapshot(*room, nullptr);
    }
  }
  return std::nullopt;
}

int RealtimeHub::ConnectedClientCount() const {
  return static_cast<int>(std::count_if(clients.begin(), clients.end(),
                                        [](const RealtimeClient* client) { return client->IsConnected(); }));
}

// Callbacks may queue further messages for clients already served in this round, hence the
// repeated rounds. Two clients that answer each other without end stop at maxRounds instead of
// hanging the caller.
int RealtimeHub::Pump(int maxRounds) {
  int ran = 0;
  for (int round = 0; round < maxRounds; ++round) {
    bool any = false;
    // A client may be destroyed by a callback of another: walk a copy and check it is still here.
    const std::vector<RealtimeClient*> snapshot = clients;
    for (RealtimeClient* client : snapshot) {
      // The pointer is looked up by address before it is dereferenced; swapping the two conditions
      // would read a client that may already be destroyed.
      if (std::find(clients.begin(), clients.end(), client) != clients.end() && client->HasQueuedCallbacks()) {
        any = true;
        ran += client->Service();
      }
    }
    if (!any) {
      break;
    }
  }
  return ran;
}

void RealtimeHub::Attach(RealtimeClient* client) { clients.push_back(client); }

// Leaving the room comes first so that the remaining members are told and no room keeps a pointer
// to a client that is going away.
void RealtimeHub::Detach(RealtimeClient* client) {
  LeaveRoom(client, false);
  clients.erase(std::remove(clients.begin(), clients.end(), client), clients.end());
}

// The return value is true on each path: it means the request was taken, and a failure is reported
// through DropConnection. Availability is tested before the application id, so an unavailable
// service hides a missing id.
bool RealtimeHub::Connect(RealtimeClient* client) {
  if (!available) {
    client->DropConnection(DisconnectCause::ExceptionOnConnect, true);
    return true;
  }
  if (client->Settings().AppIdRealtime.empty()) {
    client->DropConnection(DisconnectCause::InvalidAuthentication, true);
    return true;
  }
  // The state changes now, so IsConnected() is already true before OnConnectedToMaster has run.
  client->state = ClientState::ConnectedToMasterServer;
  client->disconnectCause = DisconnectCause::None;
  // A region fixed in the client's settings wins over the one the hub reports.
  client->region = client->Settings().FixedRegion.empty() ? region : client->Settings().FixedRegion;
  client->Post(
      [](RealtimeClient& self) { self.ForEachCallbackTarget([](IRealtimeCallbacks& t) { t.OnConnectedToMaster(); }); },
      false);
  return true;
}

// The client gets no OnLeftRoom here, since notifySelf is false; the other members are still told
// that it left.
void RealtimeHub::Disconnect(RealtimeClient* client) {
  LeaveRoom(client, false);
  client->DropConnection(DisconnectCause::DisconnectByClientLogic, true);
}

// Uses up one refusal per attempt and writes the outputs only when it returns true. With a count
// of 2, two attempts are refused and the third goes through.
bool RealtimeHub::TakeRefusal(Refusal& refusal, std::int16_t* code, std::string* message) {
  if (refusal.count <= 0) {
    return false;
  }
  --refusal.count;
  *code = refusal.code;
  *message = refusal.message;
  return true;
}

// The counter only moves forward, so names of closed rooms aren't given out again. If a client has
// already created "room-1" by name, the loop skips it and returns "room-2".
std::string RealtimeHub::NewRoomName() {
  std::string name;
  do {
    name = "room-" + std::to_string(nextRoomNumber++);
  } while (FindRoom(name));
  return name;
}

// A pending refusal is taken before the name is looked at, so it is used up even when the name is
// already in use. Success returns early; both failures share the post at the end.
void RealtimeHub::CreateRoom(RealtimeClient* client, std::optional<std::string> name, RoomOptions options,
                             TypedLobby lobby) {
  std::int16_t code = 0;
  std::string message;
  if (TakeRefusal(createRefusal, &code, &message)) {
    // fall through to the answer below
  } else if (name && !name->empty() && FindRoom(*name)) {
    code = ErrorCode::GameIdAlreadyExists;
    message = "A game with the specified id already exist.";
  } else {
    auto room = std::make_unique<RoomState>();
    // An empty name counts as no name, just as in the check above.
    room->name = name && !name->empty() ? *name : NewRoomName();
    room->appKey = AppKey(*client);
    room->lobby = std::move(lobby);
    room->options = std::move(options);
    room->order = nextOrder++;
    // The rooms are held by unique_ptr, so a RoomState keeps its address when this vector grows.
    // Appending also keeps the rooms in order of creation, which JoinRandomRoom relies on.
    rooms.push_back(std::move(room));
    // Entering comes before the announcement so that the listed room already contains its creator,
    // whose state is then Joining and who therefore isn't sent the lobby list.
    Enter(client, *rooms.back(), true);
    AnnounceRoomList(rooms.back()->lobby);
    return;
  }
  client->Post(
      [code, message](RealtimeClient& self) {
        self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnCreateRoomFailed(code, message); });
      },
      false);
}

// The checks run from missing to closed, full and duplicate user, and the first that applies
// decides the error. Visibility isn't checked, so a hidden room can be joined by name. Clients
// with an empty user id are never treated as duplicates of one another.
void RealtimeHub::JoinRoom(RealtimeClient* client, const std::string& name) {
  std::int16_t code = 0;
  std::string message;
  const std::string appKey = AppKey(*client);
  auto it = std::find_if(rooms.begin(), rooms.end(),
                         [&](const auto& room) { return room->name == name && room->appKey == appKey; });
  // The branch is empty because TakeRefusal has already filled code and message. It stands first
  // so that a refusal wins over whatever the lookup found.
  if (TakeRefusal(joinRefusal, &code, &message)) {
  } else if (it == rooms.end()) {
    code = ErrorCode::GameDoesNotExist;
    message = "Game does not exist";
  } else if (!(*it)->options.IsOpen) {
    code = ErrorCode::GameClosed;
    message = "Game closed";
  } else if ((*it)->options.MaxPlayers > 0 && static_cast<int>((*it)->members.size()) >= (*it)->options.MaxPlayers) {
    code = ErrorCode::GameFull;
    message = "Game full";
  } else if (std::any_of((*it)->members.begin(), (*it)->members.end(), [&](const Member& member) {
               return !client->UserId().empty() && member.client->UserId() == client->UserId();
             })) {
    code = ErrorCode::JoinFailedFoundActiveJoiner;
    message = "Found active joiner with the same user id";
  } else {
    Enter(client, **it, false);
    AnnounceRoomList((*it)->lobby);
    return;
  }
  client->Post(
      [code, message](RealtimeClient& self) {
        self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnJoinRoomFailed(code, message); });
      },
      false);
}

// Takes the oldest room that passes every test. An SQL lobby is matched by its filter text and
// other lobby types by the expected properties; a filter that can't be parsed fails the join
// before any room is examined.
void RealtimeHub::JoinRandomRoom(RealtimeClient* client, const OpJoinRandomRoomParams& params) {
  std::int16_t code = 0;
  std::string message;
  // Stays empty outside an SQL lobby or when the filter text is empty, and then no room is ruled
  // out by it.
  std::optional<SqlFilter> filter;
  std::string filterError;
  if (TakeRefusal(joinRefusal, &code, &message)) {
  } else if (params.Lobby.Type == LobbyType::SqlLobby && !params.SqlLobbyFilter.empty() &&
             !(filter = SqlFilter::Parse(params.SqlLobbyFilter, &filterError))) {
    engine::Debug::LogError("[Photon] Rejected SQL lobby filter \"" + params.SqlLobbyFilter + "\": " + filterError);
    code = ErrorCode::InvalidOperation;
    message = "Invalid SQL filter: " + filterError;
  } else {
    const std::string appKey = AppKey(*client);
    RoomState* best = nullptr;
    for (const auto& room : rooms) {
      const RoomOptions& options = room->options;
      const int count = static_cast<int>(room->members.size());
      // A MaxPlayers of 0 means no limit, and an ExpectedMaxPlayers of 0 accepts any size.
      // Otherwise the size must be equal: expecting 4 skips a room for 8 and also an unlimited
      // one.
      if (room->appKey != appKey || !(room->lobby == params.Lobby) || !options.IsOpen || !options.IsVisible ||
          (options.MaxPlayers > 0 && count >= options.MaxPlayers) ||
          (params.ExpectedMaxPlayers > 0 && options.MaxPlayers != params.ExpectedMaxPlayers)) {
        continue;
      }
      // Both the SQL filter and the expected values are tested against the properties listed for
      // the lobby, not against the room's full set.
      const Hashtable lobbyProperties = options.CustomRoomProperties.Only(options.CustomRoomPropertiesForLobby);
      if (filter && !filter->Matches(lobbyProperties)) {
        continue;
      }
      if (params.Lobby.Type != LobbyType::SqlLobby) {
        bool matches = true;
        for (const auto& [key, value] : params.ExpectedCustomRoomProperties) {
          const PropertyValue* held = lobbyProperties.Find(key);
          // The null test must come before the comparison: a key the room doesn't list counts as a
          // mismatch. With no expected properties, matches stays true.
          matches = matches && held && *held == value;
        }
        if (!matches) {
          continue;
        }
      }
      // Unlike JoinRoom, a room that already holds this user id is passed over and the search goes
      // on.
      if (std::any_of(room->members.begin(), room->members.end(), [&](const Member& member) {
            return !client->UserId().empty() && member.client->UserId() == client->UserId();
          })) {
        continue;
      }
      best = room.get();
      // Rooms are kept oldest first: fill-room takes the first match.
      break;
    }
    if (best) {
      Enter(client, *best, false);
      AnnounceRoomList(best->lobby);
      return;
    }
    code = ErrorCode::NoRandomMatchFound;
    message = "No match found";
  }
  client->Post(
      [code, message](RealtimeClient& self) {
        self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnJoinRandomFailed(code, message); });
      },
      false);
}

// Makes the client a member at once and leaves it in Joining until its own message runs. The
// caller must have checked capacity and duplicates, as nothing is refused here.
void RealtimeHub::Enter(RealtimeClient* client, RoomState& room, bool created) {
  client->state = ClientState::Joining;
  // Raised before the room-scoped posts below, which belong to this new stay.
  ++client->roomVisit;
  // Numbers aren't reused within a room: if actor 2 leaves a room of two, the next to join becomes
  // 3. Messages still queued about actor 2 therefore can't hit the newcomer.
  const int actor = room.nextActor++;
  room.members.push_back(Member{actor, client});
  // A fresh room starts at -1, so its first member becomes the master.
  if (room.masterActor < 0) {
    room.masterActor = actor;
  }
  // Taken after the client was added, so the view lists the client itself, marked as local. Later
  // changes reach the view through messages queued behind this one.
  Room view = Snapshot(room, client);
  client->Post(
      [view, created](RealtimeClient& self) {
        // State and view are set before the callbacks, so a target can already use CurrentRoom()
        // inside OnCreatedRoom or OnJoinedRoom.
        self.state = ClientState::Joined;
        self.lobby = TypedLobby{};
        self.roomView = view;
        if (created) {
          self.ForEachCallbackTarget([](IRealtimeCallbacks& t) { t.OnCreatedRoom(); });
        }
        self.ForEachCallbackTarget([](IRealtimeCallbacks& t) { t.OnJoinedRoom(); });
      },
      true);
  for (const Member& member : room.members) {
    if (member.client != client) {
      // The joiner is the last member because it was appended above; the snapshot is made per
      // recipient so that IsLocal is right for each.
      Player joiner = PlayerSnapshot(room, room.members.back(), member.client);
      member.client->Post(
          [joiner](RealtimeClient& self) {
            // The lookup keeps an actor from being listed twice in the view.
            if (self.roomView && !self.ViewedPlayer(joiner.ActorNumber)) {
              self.roomView->Players.push_back(joiner);
            }
            self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnPlayerEnteredRoom(joiner); });
          },
          true);
    }
  }
}

// Goes by membership rather than by the client's state and does nothing for a client in no room,
// so callers needn't check first.
void RealtimeHub::LeaveRoom(RealtimeClient* client, bool notifySelf) {
  auto it = std::find_if(rooms.begin(), rooms.end(), [&](const auto& room) {
    return std::any_of(room->members.begin(), room->members.end(),
                       [&](const Member& member) { return member.client == client; });
  });
  if (it == rooms.end()) {
    return;
  }
  RoomState& room = **it;
  const auto leaving = std::find_if(room.members.begin(), room.members.end(),
                                    [&](const Member& member) { return member.client == client; });
  // Copied because the erase below invalidates the iterator, and the leaver is still needed for
  // the notices.
  const Member leaver = *leaving;
  room.members.erase(leaving);
  // Makes messages still queued for this stay stale. The leaver's own view is cleared right away,
  // while the other members' views change when their notices run.
  ++client->roomVisit;
  client->roomView.reset();
  if (client->state == ClientState::Joining || client->state == ClientState::Joined) {
    client->state = ClientState::ConnectedToMasterServer;
  }
  if (notifySelf) {
    // Not room-scoped, because the stay it reports has already ended.
    client->Post(
        [](RealtimeClient& self) {
          self.ForEachCallbackTarget([](IRealtimeCallbacks& t) { t.OnLeftRoom(); });
          self.ForEachCallbackTarget([](IRealtimeCallbacks& t) { t.OnConnectedToMaster(); });
        },
        false);
  }
  // Copied because erasing the room destroys the original before the lobby is announced.
  const TypedLobby roomLobby = room.lobby;
  // A room ends with its last member. The early return also protects the members.front() calls
  // below, which need at least one member.
  if (room.members.empty()) {
    rooms.erase(it);
    AnnounceRoomList(roomLobby);
    return;
  }
  AnnounceRoomList(roomLobby);
  // Has to be worked out before masterActor is reassigned.
  const bool masterLeft = room.masterActor == leaver.actorNumber;
  if (masterLeft) {
    // The member who joined first of those left takes over.
    room.masterActor = room.members.front().actorNumber;
  }
  for (const Member& member : room.members) {
    Player left = PlayerSnapshot(room, leaver, member.client);
    // PlayerSnapshot compares with the new masterActor and would report a departing master as an
    // ordinary player, so the flag is set by hand.
    left.IsMasterClient = masterLeft;
    // Also tells the closure whether the master changed: it stays empty when an ordinary member
    // left.
    std::optional<Player> master;
    if (masterLeft) {
      master = PlayerSnapshot(room, room.members.front(), member.client);
    }
    member.client->Post(
        [left, master](RealtimeClient& self) {
          // The view is brought up to date before either callback, so OnPlayerLeftRoom already
          // sees the new master in CurrentRoom().
          if (self.roomView) {
            auto& players = self.roomView->Players;
            players.erase(std::remove_if(players.begin(), players.end(),
                                         [&](const Player& player) { return player.ActorNumber == left.ActorNumber; }),
                          players.end());
            if (master) {
              self.roomView->MasterClientId = master->ActorNumber;
              for (Player& player : players) {
                player.IsMasterClient = player.ActorNumber == master->ActorNumber;
              }
            }
          }
          self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnPlayerLeftRoom(left); });
          if (master) {
            self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnMasterClientSwitched(*master); });
          }
        },
        true);
  }
}

// The hub's copy changes now, each member's view when its message runs. The sender is among the
// recipients and sees its change by the same route.
void RealtimeHub::SetRoomProperties(RealtimeClient* client, const Hashtable& changes) {
  RoomState* room = RoomStateOf(client);
  if (!room) {
    return;
  }
  room->options.CustomRoomProperties.Merge(changes);
  AnnounceRoomList(room->lobby);
  for (const Member& member : room->members) {
    member.client->Post(
        [changes](RealtimeClient& self) {
          if (self.roomView) {
            self.roomView->CustomProperties.Merge(changes);
          }
          self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnRoomPropertiesUpdate(changes); });
        },
        true);
  }
}

// An empty optional leaves that flag alone: open = false with no visible closes the room and keeps
// its visibility. Members get their view updated but no callback.
void RealtimeHub::SetRoomFlags(RealtimeClient* client, std::optional<bool> open, std::optional<bool> visible) {
  RoomState* room = RoomStateOf(client);
  if (!room) {
    return;
  }
  room->options.IsOpen = open.value_or(room->options.IsOpen);
  room->options.IsVisible = visible.value_or(room->options.IsVisible);
  AnnounceRoomList(room->lobby);
  for (const Member& member : room->members) {
    member.client->Post(
        [isOpen = room->options.IsOpen, isVisible = room->options.IsVisible](RealtimeClient& self) {
          if (self.roomView) {
            self.roomView->IsOpen = isOpen;
            self.roomView->IsVisible = isVisible;
          }
        },
        true);
  }
}

// Doesn't merge the changes itself. The snapshots read the client's localProperties as they stand,
// so the client has to update them before calling.
void RealtimeHub::PlayerPropertiesChanged(RealtimeClient* client, const Hashtable& changes) {
  RoomState* room = RoomStateOf(client);
  if (!room) {
    return;
  }
  const auto target = std::find_if(room->members.begin(), room->members.end(),
                                   [&](const Member& member) { return member.client == client; });
  for (const Member& member : room->members) {
    Player player = PlayerSnapshot(*room, *target, member.client);
    member.client->Post(
        [player, changes](RealtimeClient& self) {
          if (Player* viewed = self.ViewedPlayer(player.ActorNumber); viewed) {
            viewed->CustomProperties.Merge(changes);
          }
          self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnPlayerPropertiesUpdate(player, changes); });
        },
        true);
  }
}

// A non-empty target list overrides the receiver group. Targets 2 and 5 in a room of actors 1, 2
// and 3 reach just actor 2, and the result is still true, as it reports acceptance and not
// delivery.
bool RealtimeHub::RaiseEvent(RealtimeClient* client, std::uint8_t code, const std::optional<Hashtable>& content,
                             const std::vector<int>& targets, int receivers) {
  RoomState* room = RoomStateOf(client);
  if (!room || !available) {
    return false;
  }
  const auto sender = std::find_if(room->members.begin(), room->members.end(),
                                   [&](const Member& member) { return member.client == client; });
  const EventData data{code, sender->actorNumber, content};
  for (const Member& member : room->members) {
    bool receives = false;
    if (!targets.empty()) {
      receives = std::find(targets.begin(), targets.end(), member.actorNumber) != targets.end();
    } else {
      switch (static_cast<ReceiverGroup>(receivers)) {
      case ReceiverGroup::All: receives = true; break;
      case ReceiverGroup::Others: receives = member.client != client; break;
      case ReceiverGroup::MasterClient: receives = member.actorNumber == room->masterActor; break;
      }
    }
    if (receives) {
      member.client->Post([data](RealtimeClient& self) { self.DispatchEvent(data); }, true);
    }
  }
  return true;
}

bool RealtimeHub::PostToMembers(RealtimeClient* client, RpcTarget target,
                                const std::function<void(RealtimeClient&, int)>& deliver) {
  RoomState* room = RoomStateOf(client);
  if (!room || !available) {
    return false;
  }
  const auto sender = std::find_if(room->members.begin(), room->members.end(),
                                   [&](const Member& member) { return member.client == client; });
  // Captured by value because the sender may have left by the time a recipient runs the message.
  const int senderActor = sender->actorNumber;
  for (const Member& member : room->members) {
    // MasterClient can be the sender itself; only Others leaves the sender out.
    const bool receives = target == RpcTarget::All || (target == RpcTarget::Others && member.client != client) ||
                          (target == RpcTarget::MasterClient && member.actorNumber == room->masterActor);
    if (receives) {
      member.client->Post([deliver, senderActor](RealtimeClient& self) { deliver(self, senderActor); }, true);
    }
  }
  return true;
}

// The target is fixed to Others, so the sender's own view doesn't get its stream back.
bool RealtimeHub::SendViewStream(RealtimeClient* client, int viewId, const std::vector<StreamValue>& values) {
  return PostToMembers(client, RpcTarget::Others, [viewId, values](RealtimeClient& self, int senderActor) {
    self.DispatchViewStream(viewId, senderActor, values);
  });
}

// With RpcTarget::All the sender's own call also goes through its queue, so it runs on a later
// dispatch and not inside this call.
bool RealtimeHub::SendRpc(RealtimeClient* client, int viewId, const std::string& method,
                          std::vector<StreamValue> parameters, RpcTarget target) {
  return PostToMembers(client, target, [viewId, method, parameters](RealtimeClient& self, int senderActor) {
    self.DispatchRpc(viewId, senderActor, method, parameters);
  });
}

// Compares the lobby only; the overload below narrows the list to the client's own application
// key.
void RealtimeHub::AnnounceRoomList(const TypedLobby& lobby) {
  for (RealtimeClient* client : clients) {
    if (client->InLobby() && client->CurrentLobby() == lobby) {
      AnnounceRoomList(client);
    }
  }
}

// Sends the whole list and not the differences, even when it is empty. Closed and full rooms stay
// listed, since visibility is the one flag tested. The list shows the rooms as they are now, not
// as they are when the callback runs.
void RealtimeHub::AnnounceRoomList(RealtimeClient* client) {
  const TypedLobby lobby = client->CurrentLobby();
  const std::string appKey = AppKey(*client);
  std::vector<Room> listed;
  for (const auto& room : rooms) {
    if (room->appKey == appKey && room->lobby == lobby && room->options.IsVisible) {
      listed.push_back(Snapshot(*room, nullptr));
    }
  }
  client->Post(
      [listed](RealtimeClient& self) {
        self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnRoomListUpdate(listed); });
      },
      false);
}

void RealtimeHub::FindFriends(RealtimeClient* client, const std::vector<std::string>& userIds) {
  std::vector<FriendInfo> answer;
  for (const std::string& userId : userIds) {
    // Starts as offline and in no room, which is the answer for an id that no connected client of
    // the same application uses.
    FriendInfo info{userId, false, false, ""};
    for (RealtimeClient* other : clients) {
      if (other->UserId() == userId && other->IsConnected() && AppKey(*other) == AppKey(*client)) {
        info.IsOnline = true;
        // Goes by the hub's membership, so a friend whose join callback hasn't run yet already
        // counts as in the room.
        if (const RoomState* room = RoomStateOf(other)) {
          info.IsInRoom = true;
          info.Room = room->name;
        }
        break;
      }
    }
    answer.push_back(std::move(info));
  }
  client->Post(
      [answer](RealtimeClient& self) {
        self.ForEachCallbackTarget([&](IRealtimeCallbacks& t) { t.OnFriendListUpdate(answer); });
      },
      false);
}

RealtimeHub::RoomState* RealtimeHub::RoomStateOf(const RealtimeClient* client) {
  // Casting const away is valid because this overload is called on a non-const hub, so the room
  // found isn't const either.
  return const_cast<RoomState*>(static_cast<const RealtimeHub*>(this)->RoomStateOf(client));
}

// Null is the ordinary answer for a client in no room, and callers have to test for it.
const RealtimeHub::RoomState* RealtimeHub::RoomStateOf(const RealtimeClient* client) const {
  for (const auto& room : rooms) {
    for (const Member& member : room->members) {
      if (member.client == client) {
        return room.get();
      }
    }
  }
  return nullptr;
}

// Reads user id and properties from the live client, so the member's client must still exist.
// LeaveRoom relies on this for a member already removed from the room.
Player RealtimeHub::PlayerSnapshot(const RoomState& room, const Member& member, const RealtimeClient* viewer) const {
  Player player;
  player.ActorNumber = member.actorNumber;
  player.UserId = member.client->UserId();
  player.CustomProperties = member.client->localProperties;
  player.IsMasterClient = member.actorNumber == room.masterActor;
  player.IsLocal = member.client == viewer;
  return player;
}

// Copies the values, so later changes to the room don't show in the result. The viewer decides
// which player is marked local; a null viewer marks none.
Room RealtimeHub::Snapshot(const RoomState& room, const RealtimeClient* viewer) const {
  Room result;
  result.Name = room.name;
  result.Lobby = room.lobby;
  result.MaxPlayers = room.options.MaxPlayers;
  result.IsVisible = room.options.IsVisible;
  result.IsOpen = room.options.IsOpen;
  result.CustomProperties = room.options.CustomRoomProperties;
  result.PropertiesListedInLobby = room.options.CustomRoomPropertiesForLobby;
  result.MasterClientId = room.masterActor;
  for (const Member& member : room.members) {
    result.Players.push_back(PlayerSnapshot(room, member, viewer));
  }
  return result;
}

} // namespace platform::photon::realtime

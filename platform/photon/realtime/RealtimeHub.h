#pragma once

#include "platform/photon/realtime/FriendInfo.h"
#include "platform/photon/realtime/Hashtable.h"
#include "platform/photon/realtime/OpJoinRandomRoomParams.h"
#include "platform/photon/realtime/PhotonStream.h"
#include "platform/photon/realtime/Room.h"
#include "platform/photon/realtime/RoomOptions.h"
#include "platform/photon/realtime/RpcTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::photon::realtime {

class RealtimeClient;

// The local stand-in of the hosted realtime room service: one hub in the process that every
// client (the player, tests, simulated players) joins. It keeps the rooms, their members and
// properties, picks and hands over the master client, and delivers callbacks and events into
// each client's queue in the order it handled them. Rooms are kept per application id and version.
class RealtimeHub {
public:
  RealtimeHub() = default;
  RealtimeHub(const RealtimeHub&) = delete;
  RealtimeHub& operator=(const RealtimeHub&) = delete;
  ~RealtimeHub();

  // The process-wide hub; a test reset replaces it with an empty one.
  static std::shared_ptr<RealtimeHub> Default();
  static void ResetDefault();

  // The region the service reports ("eu" unless set).
  const std::string& Region() const { return region; }
  void SetRegion(std::string value) { region = std::move(value); }

  // The round-trip time every client reports, in milliseconds (0 unless set: the hub is in-process).
  int RoundTripTime() const { return roundTripTime; }
  void SetRoundTripTime(int milliseconds) { roundTripTime = milliseconds < 0 ? 0 : milliseconds; }

  // Fault switches for tests.
  // Unavailable: connects fail (ExceptionOnConnect) and every connected client drops (ServerTimeout).
  void SetServiceAvailable(bool available);
  bool ServiceAvailable() const { return available; }
  // The next `count` joins (by name or random) are refused with this code and message.
  void RefuseNextJoins(int count, std::int16_t code, std::string message);
  // The next `count` room creations are refused with this code and message.
  void RefuseNextCreates(int count, std::int16_t code, std::string message);

  // What the service holds, for tests and tools.
  std::vector<Room> Rooms() const;
  std::optional<Room> FindRoom(const std::string& name) const;
  int ConnectedClientCount() const;

  // Runs every client's queued callbacks, round after round, until no client of this hub has any
  // left (at most `maxRounds` rounds). Returns how many callbacks ran.
  int Pump(int maxRounds = 64);

private:
  friend class RealtimeClient;

  struct Member {
    int actorNumber = 0;
    RealtimeClient* client = nullptr;
  };
  struct RoomState {
    std::string name;
    std::string appKey;
    TypedLobby lobby;
    RoomOptions options;
    std::vector<Member> members;
    int masterActor = -1;
    int nextActor = 1;
    std::uint64_t order = 0;
  };
  struct Refusal {
    int count = 0;
    std::int16_t code = 0;
    std::string message;
  };

  // Called by clients.
  void Attach(RealtimeClient* client);
  void Detach(RealtimeClient* client);
  bool Connect(RealtimeClient* client);
  void Disconnect(RealtimeClient* client);
  void CreateRoom(RealtimeClient* client, std::optional<std::string> name, RoomOptions options, TypedLobby lobby);
  void JoinRoom(RealtimeClient* client, const std::string& name);
  void JoinRandomRoom(RealtimeClient* client, const OpJoinRandomRoomParams& params);
  void LeaveRoom(RealtimeClient* client, bool notifySelf);
  void SetRoomProperties(RealtimeClient* client, const Hashtable& changes);
  void SetRoomFlags(RealtimeClient* client, std::optional<bool> open, std::optional<bool> visible);
  void PlayerPropertiesChanged(RealtimeClient* client, const Hashtable& changes);
  bool RaiseEvent(RealtimeClient* client, std::uint8_t code, const std::optional<Hashtable>& content,
                  const std::vector<int>& targets, int receivers);
  void FindFriends(RealtimeClient* client, const std::vector<std::string>& userIds);
  bool SendViewStream(RealtimeClient* client, int viewId, const std::vector<StreamValue>& values);
  bool SendRpc(RealtimeClient* client, int viewId, const std::string& method, std::vector<StreamValue> parameters,
               RpcTarget target);
  // Posts `deliver` (room-scoped, with the sender's actor number) to the members `target` names.
  bool PostToMembers(RealtimeClient* client, RpcTarget target,
                     const std::function<void(RealtimeClient&, int)>& deliver);
  // Tells every client in `lobby` which of its rooms are listed now.
  void AnnounceRoomList(const TypedLobby& lobby);
  void AnnounceRoomList(RealtimeClient* client);

  RoomState* RoomStateOf(const RealtimeClient* client);
  const RoomState* RoomStateOf(const RealtimeClient* client) const;
  Room Snapshot(const RoomState& room, const RealtimeClient* viewer) const;
  Player PlayerSnapshot(const RoomState& room, const Member& member, const RealtimeClient* viewer) const;
  void Enter(RealtimeClient* client, RoomState& room, bool created);
  bool TakeRefusal(Refusal& refusal, std::int16_t* code, std::string* message);
  std::string NewRoomName();

  std::vector<RealtimeClient*> clients;
  std::vector<std::unique_ptr<RoomState>> rooms;
  std::string region = "eu";
  bool available = true;
  int roundTripTime = 0;
  Refusal joinRefusal;
  Refusal createRefusal;
  std::uint64_t nextOrder = 1;
  std::uint64_t nextRoomNumber = 1;
};

} // namespace platform::photon::realtime

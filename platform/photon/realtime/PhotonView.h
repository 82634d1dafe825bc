#pragma once

#include "engine/core/Component.h"
#include "platform/photon/realtime/IPhotonObservable.h"
#include "platform/photon/realtime/PhotonStream.h"
#include "platform/photon/realtime/RpcTarget.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::photon::realtime {

class RealtimeClient;

// A networked object's view: the copies of one object on every client share a view id; the copy of
// the owning actor sends the observed components' stream once per send tick and the other copies
// read it. Remote calls run a handler registered under the method's name on every copy the target
// names. Only the owner's stream is read: a message from another member is dropped with a warning.
class PhotonView : public engine::Component {
public:
  // Ten observed-stream messages per second, in real time.
  static constexpr float SEND_INTERVAL = 0.1f;

  using RpcHandler = std::function<void(const std::vector<StreamValue>& parameters)>;

  // Binds the view to the connection it speaks through (kept weakly: the view does not keep the
  // connection alive) under its id and owner.
  void Init(const std::shared_ptr<RealtimeClient>& client, int viewId, int ownerActorNumber);

  // The connection the view speaks through; null when none (or it is gone).
  std::shared_ptr<RealtimeClient> Connection() const { return client.lock(); }
  int ViewId() const { return viewId; }
  int OwnerActorNumber() const { return ownerActorNumber; }
  void SetOwnerActorNumber(int actorNumber) { ownerActorNumber = actorNumber; }
  // In a room: whether the local actor owns the object. Outside one (or with no connection) the
  // local copy is the only one, so it is ours.
  bool IsMine() const;

  void AddObserved(IPhotonObservable* observed);
  void RemoveObserved(IPhotonObservable* observed);

  // Writes the observed components into one message and sends it to the other members; the send
  // tick calls it. False when not owned, not in a room or nothing is observed.
  bool SendSerialization();

  void RegisterRpc(const std::string& method, RpcHandler handler);
  // Sends the call to the target members; false when the view has no connection or is not in a room.
  bool RPC(const std::string& method, RpcTarget target, std::vector<StreamValue> parameters = {});

protected:
  void Update() override;
  void OnDestroy() override;

private:
  friend class RealtimeClient;

  void ReceiveStream(int senderActor, const std::vector<StreamValue>& values);
  void ReceiveRpc(int senderActor, const std::string& method, const std::vector<StreamValue>& parameters);

  std::weak_ptr<RealtimeClient> client;
  int viewId = 0;
  int ownerActorNumber = -1;
  std::vector<IPhotonObservable*> observed;
  std::map<std::string, RpcHandler> rpcHandlers;
  float sinceLastSend = 0.0f;
};

} // namespace platform::photon::realtime

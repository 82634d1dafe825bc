/*
 * Connects one networked object's components and remote calls to a realtime client. Outgoing state
 * is gathered on a timer from the observed components into a single stream and handed to the
 * client; incoming streams and calls come back from the client by view id. Init must run before
 * anything can be sent, and the client holds a raw pointer to the view until OnDestroy or another
 * Init withdraws it.
 */
#include "platform/photon/realtime/PhotonView.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "platform/photon/realtime/RealtimeClient.h"

#include <algorithm>
#include <utility>

namespace platform::photon::realtime {

void PhotonView::Init(const std::shared_ptr<RealtimeClient>& newClient, int id, int ownerActor) {
  // Leaving the old connection first keeps it from dispatching to a view that now belongs to
  // another one.
  if (auto previous = Connection()) {
    previous->RemoveView(this);
  }
  client = newClient;
  viewId = id;
  ownerActorNumber = ownerActor;
  if (newClient) {
    newClient->AddView(this);
  }
}

bool PhotonView::IsMine() const {
  const auto connection = Connection();
  if (!connection || !connection->InRoom()) {
    return true;
  }
  return connection->LocalPlayer().ActorNumber == ownerActorNumber;
}

// Components are held as raw pointers and must be removed before they die. Null is ignored, and so
// is a repeat, which would otherwise serialize the same component twice.
void PhotonView::AddObserved(IPhotonObservable* component) {
  if (component != nullptr && std::find(observed.begin(), observed.end(), component) == observed.end()) {
    observed.push_back(component);
  }
}

void PhotonView::RemoveObserved(IPhotonObservable* component) {
  observed.erase(std::remove(observed.begin(), observed.end(), component), observed.end());
}

bool PhotonView::SendSerialization() {
  const auto connection = Connection();
  if (!connection || !connection->InRoom() || observed.empty() || !IsMine()) {
    return false;
  }
  PhotonStream stream(StreamMode::Writing);
  // All components write into one stream without separators, so every copy has to observe them in
  // the same order for the values to line up.
  for (IPhotonObservable* component : observed) {
    component->OnPhotonSerializeView(stream);
  }
  return connection->SendViewStream(viewId, stream.Values());
}

void PhotonView::RegisterRpc(const std::string& method, RpcHandler handler) {
  rpcHandlers[method] = std::move(handler);
}

bool PhotonView::RPC(const std::string& method, RpcTarget target, std::vector<StreamValue> parameters) {
  const auto connection = Connection();
  if (!connection || !connection->InRoom()) {
    engine::Debug::LogWarning(
        "[Photon] RPC \"" + method + "\" of view " + std::to_string(viewId) + " not sent: not in a room", this);
    return false;
  }
  return connection->SendRpc(viewId, method, std::move(parameters), target);
}

void PhotonView::Update() {
  sinceLastSend += engine::Time::UnscaledDeltaTime();
  if (sinceLastSend < SEND_INTERVAL) {
    return;
  }
  // Resetting to zero instead of subtracting the interval means a 0.35 second frame sends one
  // message, not three.
  sinceLastSend = 0.0f;
  SendSerialization();
}

void PhotonView::OnDestroy() {
  if (auto connection = Connection()) {
    connection->RemoveView(this);
  }
  client.reset();
}

void PhotonView::ReceiveStream(int senderActor, const std::vector<StreamValue>& values) {
  if (senderActor != ownerActorNumber) {
    engine::Debug::LogWarning("[Photon] View " + std::to_string(viewId) + " dropped a stream from actor " +
                                  std::to_string(senderActor) + ", which does not own it",
                              this);
    return;
  }
  PhotonStream stream(StreamMode::Reading, values);
  // A component may add or remove observers while reading; the copy keeps the iteration valid, and
  // the search below skips those already removed.
  const std::vector<IPhotonObservable*> snapshot = observed;
  for (IPhotonObservable* component : snapshot) {
    if (std::find(observed.begin(), observed.end(), component) != observed.end()) {
      component->OnPhotonSerializeView(stream);
    }
  }
}

void PhotonView::ReceiveRpc(int senderActor, const std::string& method, const std::vector<StreamValue>& parameters) {
  const auto handler = rpcHandlers.find(method);
  // An empty handler counts as missing, because invoking an empty std::function throws.
  if (handler == rpcHandlers.end() || !handler->second) {
    engine::Debug::LogError("[Photon] View " + std::to_string(viewId) + " has no RPC \"" + method +
                                "\" (called by actor " + std::to_string(senderActor) + ")",
                            this);
    return;
  }
  handler->second(parameters);
}

} // namespace platform::photon::realtime

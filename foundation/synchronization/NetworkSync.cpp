/*
 * Connects an object's transform to the network in both directions. The per-frame subscription
 * made in OnEnable feeds OnFrame, which cuts frame time into fixed steps and lets
 * MovementInterpolation move copies owned elsewhere. OnPhotonSerializeView writes the local pose
 * or checks a received one and hands it to the same interpolation object. Awake has to run before
 * either path has an effect, since it creates that object and registers for the view's messages.
 */
#include "foundation/synchronization/NetworkSync.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/helpers/BehaviourExtensions.h"
#include "platform/photon/realtime/RealtimeClient.h"
#include "platform/rx/FrameStreams.h"

#include <cmath>

namespace Common::Synchronization {
namespace {

using platform::photon::realtime::PhotonStream;

// For a received position this also covers the timestamp, which travels in z.
bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(engine::Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

} // namespace

void NetworkSync::Awake() {
  movementInterpolation = std::make_unique<Common::Synchronization::MovementInterpolation>(
      transform(), PLAYBACK_TIME, maxInterpolationDistance, maxInterpolationSpeed, STATE_COUNT);
  if (Common::Extensions::BehaviourExtensions::Check(*this, "photonView", photonView.IsAlive())) {
    photonView->AddObserved(this);
  }
}

void NetworkSync::OnEnable() {
  // Ending an earlier subscription first keeps two of them from stepping the movement twice per
  // frame.
  EndUpdater();
  // Time left over from before the component was disabled must not count towards the first new
  // step.
  pendingStepTime = 0.0f;
  updater = platform::rx::FrameStreams::EveryUpdate([this] { OnFrame(); }, gameObject());
}

void NetworkSync::OnDisable() { EndUpdater(); }

void NetworkSync::OnDestroy() {
  EndUpdater();
  if (photonView) {
    photonView->RemoveObserved(this);
  }
}

// Disposes the subscription and clears the handle, so OnDisable followed by OnDestroy does not
// dispose it twice.
void NetworkSync::EndUpdater() {
  if (updater) {
    updater->Dispose();
    updater.reset();
  }
}

void NetworkSync::OnFrame() {
  pendingStepTime += engine::Time::DeltaTime();
  int steps = 0;
  // The remainder carries over: a frame of 0.05 s runs two steps of 0.02 and leaves 0.01 for the
  // next frame.
  while (pendingStepTime >= FIXED_STEP && steps < MAX_STEPS_PER_FRAME) {
    pendingStepTime -= FIXED_STEP;
    ++steps;
    FixedUpdate();
  }
  // A long hitch is not replayed step by step: the movement catches up by its own speed limit.
  if (steps == MAX_STEPS_PER_FRAME) {
    // Eight steps cover 0.16 s; whatever is left beyond them is discarded rather than carried into
    // later frames.
    pendingStepTime = 0.0f;
  }
}

void NetworkSync::FixedUpdate() {
  // The owner's object is moved locally, so playback would pull it back towards old poses.
  if (movementInterpolation && photonView && !photonView->IsMine()) {
    movementInterpolation->DoUpdate(FIXED_STEP);
  }
}

void NetworkSync::OnPhotonSerializeView(PhotonStream& stream) {
  if (stream.IsWriting()) {
    const engine::Vector3 position = transform()->LocalPosition();
    // The order and types of these two sends must match the two reads below.
    stream.SendNext(engine::Vector3(position.x, position.y, static_cast<float>(engine::Time::TimeSinceStart())));
    stream.SendNext(transform()->LocalRotation());
    return;
  }
  engine::Vector3 position{};
  engine::Quaternion rotation = engine::Quaternion::Identity();
  // The rotation is not read if the position failed, and nothing reaches the buffer until both
  // have been checked.
  const bool complete = stream.ReceiveNext(position) && stream.ReceiveNext(rotation);
  if (!complete || !Finite(position) || !Finite(rotation)) {
    engine::Debug::LogWarning("[NetworkSync] Dropped a movement message that is incomplete or not finite", this);
    return;
  }
  if (!movementInterpolation) {
    return;
  }
  const auto connection = photonView ? photonView->Connection() : nullptr;
  // The timestamp is taken out of z and the position gets z = 0; without a connection the ping
  // counts as 0.
  movementInterpolation->OnSerializeNetworkView(engine::Vector3(position.x, position.y, 0.0f), rotation, position.z,
                                                connection ? connection->GetPing() : 0);
}

} // namespace Common::Synchronization

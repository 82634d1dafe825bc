#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/synchronization/MovementInterpolation.h"
#include "platform/photon/realtime/IPhotonObservable.h"
#include "platform/photon/realtime/PhotonView.h"
#include "platform/rx/IDisposable.h"

#include <memory>

namespace Common::Synchronization {

// Sends its object's planar position and rotation through the object's network view, and on the
// copies the local player does not own plays the received movement back smoothly. Stream per
// message: a 3-vector (local x, local y, the sender's seconds since start in place of z), then
// the local rotation. A message with a missing, mistyped or non-finite value is dropped with a
// warning, so a bad peer cannot throw the copy off the map.
class NetworkSync final : public engine::Component, public platform::photon::realtime::IPhotonObservable {
public:
  static constexpr float PLAYBACK_TIME = 0.2f;
  static constexpr int STATE_COUNT = 50;
  // The movement runs in fixed steps of scaled game time (at most MAX_STEPS_PER_FRAME per frame).
  static constexpr float FIXED_STEP = 0.02f;
  static constexpr int MAX_STEPS_PER_FRAME = 8;

  // Set by the object's builder, before it wakes.
  void SetPhotonView(platform::photon::realtime::PhotonView* view) { photonView = view; }
  void SetMaxInterpolationDistance(float value) { maxInterpolationDistance = value; }
  void SetMaxInterpolationSpeed(float value) { maxInterpolationSpeed = value; }

  // Null before the component woke.
  Common::Synchronization::MovementInterpolation* MovementInterpolation() const { return movementInterpolation.get(); }

  void OnPhotonSerializeView(platform::photon::realtime::PhotonStream& stream) override;
  // One fixed step: the copies not owned here follow the received movement.
  void FixedUpdate();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void EndUpdater();
  void OnFrame();

  engine::Ref<platform::photon::realtime::PhotonView> photonView;
  float maxInterpolationDistance = 8.0f;
  float maxInterpolationSpeed = 11.0f;
  std::unique_ptr<Common::Synchronization::MovementInterpolation> movementInterpolation;
  platform::rx::DisposablePtr updater;
  float pendingStepTime = 0.0f;
};

} // namespace Common::Synchronization

#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/synchronization/InterpolationState.h"

#include <vector>

namespace Common::Synchronization {

// Plays a remote object's received movement back `playbackTime` seconds behind the sender's clock:
// it keeps the last received states (newest first), interpolates between the two around the
// playback moment, and moves the body towards that target at a limited speed, jumping when the
// target is too far away. One fixed step per DoUpdate; no allocation after construction.
class MovementInterpolation {
public:
  MovementInterpolation(engine::Transform* body, float playbackTime, float maxInterpolationDistance,
                        float maxInterpolationSpeed, int stateCount);

  // One received sample; `messageTime` is the sender's clock, `pingMilliseconds` the current
  // round-trip time to the service.
  void OnSerializeNetworkView(engine::Vector3 position, engine::Quaternion rotation, float messageTime,
                              int pingMilliseconds);
  void DoUpdate(float fixedDeltaTime);
  // Forgets the received states: every slot becomes a copy of the newest.
  void Clear();

  int SlotsUsed() const { return slotsUsed; }
  float Speed() const { return speed; }
  float ServerTime() const { return serverTime; }
  engine::Vector3 DestinationPosition() const { return destinationPosition; }
  const std::vector<InterpolationState>& States() const { return states; }

private:
  int slotsUsed = 0;
  float speed = 0.0f;
  float serverTime = 0.0f;
  engine::Ref<engine::Transform> bodyTransform;
  engine::Vector3 destinationPosition{};
  std::vector<InterpolationState> states;
  float playbackTime = 0.0f;
  float maxInterpolationDistance = 0.0f;
  float maxInterpolationSpeed = 0.0f;
};

} // namespace Common::Synchronization

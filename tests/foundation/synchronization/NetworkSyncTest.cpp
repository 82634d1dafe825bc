/*
 * Checks that position and rotation set on the owner's copy reach the other member's copy, and
 * that malformed messages do not. In the first test Engine::Advance drives sending, receiving and
 * smoothing; the second writes straight to the stream of view 7 and pumps the hub itself.
 */
#include "foundation/synchronization/NetworkSync.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "tests/foundation/synchronization/RoomOfTwo.h"

#include <cmath>
#include <limits>

namespace Common::Synchronization {
namespace {

using platform::photon::realtime::PhotonView;

struct Sync : RoomOfTwo {
  NetworkSync* Synced(const std::shared_ptr<platform::photon::realtime::RealtimeClient>& client) {
    PhotonView* view = nullptr;
    engine::GameObject* object = Copy(client, &view);
    auto* sync = object->AddComponent<NetworkSync>();
    // The component gets its view while the object is still inactive, so it is bound before
    // activation.
    sync->SetPhotonView(view);
    object->SetActive(true);
    return sync;
  }
};

TEST_F(Sync, RemoteCopyFollowsTheOwnersPlanarMovement) {
  NetworkSync* mine = Synced(owner);
  NetworkSync* copy = Synced(other);
  const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 0.0f, 30.0f);
  mine->transform()->SetLocalPosition({3.0f, 2.0f, 5.0f});
  mine->transform()->SetLocalRotation(turned);
  engine::Engine::Advance(1.5f);
  // The copy closes in more slowly as it nears (its speed is the remaining distance per step).
  // Only x and y travel; the owner's own copy is never moved by what it sends.
  EXPECT_NEAR(engine::Vector3::Distance(copy->transform()->Position(), {3.0f, 2.0f, 0.0f}), 0.0f, 0.05f);
  EXPECT_NEAR(engine::Quaternion::Angle(copy->transform()->Rotation(), turned), 0.0f, 0.5f);
  EXPECT_EQ(mine->transform()->LocalPosition(), engine::Vector3(3.0f, 2.0f, 5.0f));
  // More than ten stored states in 1.5 s show that updates keep arriving, rather than a single
  // message.
  EXPECT_GT(copy->MovementInterpolation()->SlotsUsed(), 10);
}

TEST_F(Sync, BadMovementMessageIsDropped) {
  Synced(owner);
  NetworkSync* copy = Synced(other);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  engine::LogCapture capture;
  // The first message has both values but a NaN in x, the second lacks the rotation. Each costs
  // one warning and stores no state.
  owner->SendViewStream(7, {engine::Vector3(nan, 0.0f, 1.0f), engine::Quaternion::Identity()});
  owner->SendViewStream(7, {engine::Vector3(1.0f, 0.0f, 1.0f)});
  hub->Pump();
  EXPECT_EQ(copy->MovementInterpolation()->SlotsUsed(), 0);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
  // Further updates run because a stored NaN would only show once interpolation wrote it to the
  // transform.
  engine::Engine::Advance(0.5f);
  EXPECT_TRUE(std::isfinite(copy->transform()->Position().x));
}

} // namespace
} // namespace Common::Synchronization

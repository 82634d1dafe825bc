/*
 * Runs tweens on a real engine transform and checks the pose after measured advances. The factory
 * functions tie each tween to its transform, and that target is the key by which Tweens completes,
 * kills or queries them together. The later tests destroy a target in mid-tween, turn past a full
 * circle and check that punch and shake give the pose back.
 */
#include "platform/tween/TransformTweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace platform::tween {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;

class TransformTweensTest : public testing::Test {
protected:
  // Declared before transform, because members initialise in declaration order and the next one
  // reads this pointer.
  GameObject* object = GameObject::Create("Tweened");
  engine::Transform* transform = object->transform();
};

TEST_F(TransformTweensTest, MovesScalesAndCompletesOnTheTransform) {
  TransformTweens::MoveLocal(transform, {2, 4, 0}, 1.0f)->SetEase(Ease::Linear);
  // The single number is the end scale on all axes; from 1 to 3, the halfway value is 2.
  TransformTweens::Scale(transform, 3.0f, 1.0f)->SetEase(Ease::Linear);
  Engine::Advance(0.5f);
  EXPECT_NEAR(transform->LocalPosition().y, 2.0f, 1e-3f);
  EXPECT_NEAR(transform->LocalScale().x, 2.0f, 1e-3f);
  // Returns how many tweens of this target it completed, here the move and the scale.
  EXPECT_EQ(Tweens::Complete(transform), 2);
  EXPECT_EQ(transform->LocalPosition(), (Vector3{2, 4, 0}));
  EXPECT_EQ(transform->LocalScale(), (Vector3{3, 3, 3}));
}

TEST_F(TransformTweensTest, KillAllOfATargetLeavesOtherTargetsAlone) {
  GameObject* other = GameObject::Create("Other");
  TransformTweens::MoveLocalX(transform, 10.0f, 1.0f)->SetEase(Ease::Linear);
  TransformTweens::Scale(transform, 2.0f, 1.0f);
  TransformTweens::MoveLocalX(other->transform(), 10.0f, 1.0f)->SetEase(Ease::Linear);
  Engine::Advance(0.5f);
  EXPECT_TRUE(Tweens::IsTweening(transform));
  EXPECT_EQ(Tweens::Kill(transform), 2);
  EXPECT_FALSE(Tweens::IsTweening(transform));
  Engine::Advance(1.0f);
  // The kill came at half time, so x stays at 5 although another second has passed.
  EXPECT_NEAR(transform->LocalPosition().x, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(other->transform()->LocalPosition().x, 10.0f);
}

TEST_F(TransformTweensTest, TweenOfADestroyedTargetStopsSilently) {
  int calls = 0;
  auto alone = TransformTweens::MoveLocalX(transform, 10.0f, 1.0f);
  // Both callbacks feed one counter, so a single comparison later shows that neither ran after the
  // target was gone.
  alone->OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  auto nested = TransformTweens::Scale(transform, 2.0f, 1.0f);
  float after = 0.0f;
  auto seq = Tweens::CreateSequence();
  seq->Append(nested).Append(Tweens::To<float>([&] { return after; }, [&](float v) { after = v; }, 1.0f, 0.5f));
  Engine::Advance(0.25f);
  // OnUpdate may already have counted while the object lived, so the test compares with this
  // snapshot and not with zero.
  int callsBefore = calls;
  GameObject::DestroyImmediate(object);
  // Two seconds outlast the sequence's 1 + 0.5, so its second step has time to finish.
  Engine::Advance(2.0f);
  EXPECT_FALSE(alone->IsActive());
  EXPECT_EQ(calls, callsBefore);
  alone->Complete(); // a no-op now
  // The sequence skips the dead step and goes on with the rest.
  EXPECT_FLOAT_EQ(after, 1.0f);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TransformTweensTest, RotationGoesPast360OrTheShortestWay) {
  // One full linear turn per second, endless: a loading spinner.
  auto spin = TransformTweens::RotateLocal(transform, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360);
  // Relative makes each loop add a full turn to the starting angle. With an absolute end of 360
  // the meaning would depend on the current pose.
  spin->SetRelative().SetEase(Ease::Linear).SetLoops(-1);
  Engine::Advance(0.5f);
  EXPECT_NEAR(transform->LocalEulerAngles().z, 180.0f, 0.1f);
  // At 1.25 seconds the spin has turned 450 degrees, which reads back as 90.
  Engine::Advance(0.75f);
  EXPECT_NEAR(transform->LocalEulerAngles().z, 90.0f, 0.1f);
  // The endless spin would go on writing the same rotation and disturb the next case.
  spin->Kill();

  // From 350 to 10 turns +20, not -340.
  transform->SetLocalEulerAngles({0, 0, 350});
  TransformTweens::RotateLocal(transform, {0, 0, 10}, 1.0f)->SetEase(Ease::Linear);
  // Half of +20 from 350 is 360, read as 0. The long way round would be at 180 here.
  Engine::Advance(0.5f);
  EXPECT_NEAR(transform->LocalEulerAngles().z, 0.0f, 0.1f);
}

TEST_F(TransformTweensTest, PunchAndShakeReturnToTheStartPose) {
  transform->SetLocalScale({2, 2, 2});
  auto punch = TransformTweens::PunchScale(transform, {-0.4f, -0.4f, -0.4f}, 0.5f, 0, 1.0f);
  // The peak comes at half of the 0.5 seconds: 2 - 0.4 = 1.6.
  Engine::Advance(0.25f);
  EXPECT_NEAR(transform->LocalScale().x, 1.6f, 1e-2f); // the kick's peak
  Engine::Advance(0.5f);
  EXPECT_FLOAT_EQ(transform->LocalScale().x, 2.0f);

  auto shake = TransformTweens::ShakeRotation(transform, 0.5f, 90.0f, 90, 90.0f);
  bool moved = false;
  // The shake ends where it began, so the final pose cannot show that anything happened; the
  // callback has to catch the motion on the way.
  shake->OnUpdate([&] { moved = moved || transform->LocalEulerAngles().z > 0.5f; });
  Engine::Advance(1.0f);
  EXPECT_TRUE(moved);
  float z = transform->LocalEulerAngles().z;
  // Euler angles wrap, so a tiny negative rest reads as just under 360 and both ends of the range
  // count as zero.
  EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
}

} // namespace
} // namespace platform::tween

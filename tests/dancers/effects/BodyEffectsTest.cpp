/*
 * Checks two components that work on body bones: one carries an effect along with a bone, the
 * other pulls a dancer's hands to a partner's. The objects are placed by hand, then frames are run
 * or the IK callback is called directly, and the resulting transforms and IK weights are read
 * back.
 */
#include "dancers/effects/CharacterEffectHolder.h"
#include "dancers/effects/HandsIK.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/avatar/DynamicAvatar.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Marivel::Dancers::Effects::CharacterEffectHolder;
using Marivel::Dancers::Effects::HandsIK;
using Marivel::Testing::FRAME;
using Marivel::Testing::RunSeconds;
using platform::avatar::HumanBone;

TEST(CharacterEffectHolder, FollowsTheBoneWithOffsetsAndLocks) {
  engine::GameObject* bone = engine::GameObject::Create("Bone");
  bone->transform()->SetPosition({1.0f, 2.0f, 0.0f});
  engine::GameObject* effect = engine::GameObject::Create("Effect");
  engine::GameObject* free = engine::GameObject::Create("Free");
  auto* locked = bone->AddComponent<CharacterEffectHolder>();
  // After the effect come a rotation offset, a position offset and two locks, both on here. The
  // height is fixed at this call, 2.0 + 0.5 = 2.5, and stays so when the bone later rises to 5.
  locked->Init(effect->transform(), {}, {0.0f, 0.5f, 0.0f}, true, true);
  auto* turning = bone->AddComponent<CharacterEffectHolder>();
  // With the locks off the rotation adds up: the bone's 10 degrees plus the offset of 90 gives 100
  // about z.
  turning->Init(free->transform(), {0.0f, 0.0f, 90.0f}, {}, false, false);

  bone->transform()->SetPosition({3.0f, 5.0f, 1.0f});
  bone->transform()->SetEulerAngles({0.0f, 0.0f, 10.0f});
  RunSeconds(FRAME * 2);
  // Height kept from when it was set up (bone height plus the offset); x and z follow.
  EXPECT_EQ(effect->transform()->Position(), (engine::Vector3{3.0f, 2.5f, 1.0f}));
  EXPECT_EQ(effect->transform()->Rotation(), engine::Quaternion::Identity());
  EXPECT_NEAR(free->transform()->EulerAngles().z, 100.0f, 0.01f);
  EXPECT_FLOAT_EQ(free->transform()->Position().y, 5.0f);

  // A carried effect that is gone is left alone, silently.
  engine::LogCapture log;
  // The holder stays on the bone and keeps updating, so the frames that follow make it meet a
  // target that no longer exists.
  engine::Object::Destroy(effect);
  RunSeconds(FRAME * 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(HandsIK, HandsReachThePartnerOnlyWithinTheDistance) {
  auto make = [](const char* name, float x) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* animator = object->AddComponent<engine::Animator>();
    auto* body = object->AddComponent<platform::avatar::DynamicAvatar>();
    body->SetAnimator(animator);
    body->ChangeRace("HumanMale");
    body->BuildCharacter();
    object->transform()->SetPosition({x, 0.0f, 0.0f});
    return body;
  };
  platform::avatar::DynamicAvatar* own = make("Own", 0.0f);
  platform::avatar::DynamicAvatar* partner = make("Partner", 0.6f);
  auto* ik = own->gameObject()->AddComponent<HandsIK>();
  ik->Setup(own, partner, 0.0f);
  RunSeconds(FRAME * 2);
  // Distance 0: only coinciding fingertips would snap.
  EXPECT_FLOAT_EQ(own->GetAnimator()->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);

  ik->Setup(own, partner, 0.5f);
  // Setup alone changed the limit to 0.5; Init and the IK pass are called by hand, so no further
  // frame is needed before reading the weights.
  ik->Init();
  ik->OnAnimatorIK();
  // The own left fingertip (at +x) is near the partner's right one; the right hand is far away.
  EXPECT_FLOAT_EQ(own->GetAnimator()->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.0f);
  // The goal is the partner's opposite hand, and the target is the middle finger's proximal bone,
  // not the fingertip used to judge the distance.
  EXPECT_EQ(own->GetAnimator()->GetIKPosition(engine::AvatarIKGoal::LeftHand),
            partner->Bone(HumanBone::RightMiddleProximal)->Position());
  EXPECT_FLOAT_EQ(own->GetAnimator()->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.0f);
}

} // namespace

/*
 * Pulls each hand towards the partner's opposite hand while their middle proximal bones are close
 * enough. Setup only stores the two bodies and the distance; Init fills the bone maps, and the
 * pass calls it whenever they are empty or hold a dead bone. Both maps are keyed by the dancer's
 * own goal, so one key yields both ends of a reach.
 */
#include "dancers/effects/HandsIK.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "platform/avatar/DynamicAvatar.h"

namespace Marivel::Dancers::Effects {

using engine::AvatarIKGoal;
using platform::avatar::HumanBone;

void HandsIK::Setup(platform::avatar::DynamicAvatar* own, platform::avatar::DynamicAvatar* partner,
                    float minDistanceValue) {
  body = own;
  targetBody = partner;
  minDistance = minDistanceValue;
}

void HandsIK::Init() {
  ikTargets.clear();
  bones.clear();
  platform::avatar::DynamicAvatar* partner = targetBody.Get();
  platform::avatar::DynamicAvatar* own = body.Get();
  ikTargets[AvatarIKGoal::RightHand] = partner != nullptr ? partner->Bone(HumanBone::LeftMiddleProximal) : nullptr;
  ikTargets[AvatarIKGoal::LeftHand] = partner != nullptr ? partner->Bone(HumanBone::RightMiddleProximal) : nullptr;
  bones[AvatarIKGoal::RightHand] = own != nullptr ? own->Bone(HumanBone::RightMiddleProximal) : nullptr;
  bones[AvatarIKGoal::LeftHand] = own != nullptr ? own->Bone(HumanBone::LeftMiddleProximal) : nullptr;
}

void HandsIK::OnAnimatorIK() {
  engine::Animator* animator = body ? body->GetAnimator() : nullptr;
  if (animator == nullptr) {
    return;
  }
  // Empty maps count as incomplete, so the first pass only looks the bones up. Without a partner,
  // Init stores null targets and no pass gets as far as reaching.
  bool complete = !ikTargets.empty();
  for (const auto& map : {&ikTargets, &bones}) {
    for (const auto& [goal, transform] : *map) {
      complete = complete && transform.IsAlive();
    }
  }
  if (!complete) {
    // A rebuilt body has new bones: look them up again, and reach next pass.
    Init();
    return;
  }
  for (const AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
    const engine::Vector3 own = bones[goal]->Position();
    const engine::Vector3 target = ikTargets[goal]->Position();
    // The limit itself counts: with a minDistance of 0.25, a gap of 0.25 reaches and one of 0.5
    // sets the weight to zero.
    if (engine::Vector3::Distance(own, target) <= minDistance) {
      animator->SetIKPositionWeight(goal, 1.0f);
      animator->SetIKPosition(goal, target);
    } else {
      animator->SetIKPositionWeight(goal, 0.0f);
    }
  }
}

} // namespace Marivel::Dancers::Effects

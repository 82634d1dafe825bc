#pragma once

#include "engine/animation/AvatarIKGoal.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <map>

namespace engine {
class Transform;
}
namespace platform::avatar {
class DynamicAvatar;
}

namespace Marivel::Dancers::Effects {

// Lets a dancer's hands reach for the partner's hands: once a middle fingertip comes within
// minDistance of the partner's opposite one, that hand's IK goal is the partner's fingertip.
class HandsIK : public engine::Component {
public:
  void Setup(platform::avatar::DynamicAvatar* own, platform::avatar::DynamicAvatar* partner, float minDistanceValue);
  void Init();
  // One inverse-kinematics pass (the frame runs it after the animator's step).
  void OnAnimatorIK();

protected:
  void LateUpdate() override { OnAnimatorIK(); }

private:
  engine::Ref<platform::avatar::DynamicAvatar> body;
  engine::Ref<platform::avatar::DynamicAvatar> targetBody;
  float minDistance = 0.0f;
  std::map<engine::AvatarIKGoal, engine::Ref<engine::Transform>> ikTargets;
  std::map<engine::AvatarIKGoal, engine::Ref<engine::Transform>> bones;
};

} // namespace Marivel::Dancers::Effects

/*
 * Derives new poses from existing ones, by mirroring or blending, and leaves the inputs unchanged.
 */
#include "platform/avatar/AvatarPose.h"

namespace platform::avatar {

AvatarPose AvatarPose::Mirrored() const {
  AvatarPose result;
  for (std::size_t i = 0; i < HUMAN_BONE_COUNT; ++i) {
    // A turn of 30 degrees on one side becomes -30 on its counterpart, since a mirror reverses
    // rotation.
    result.angles[i] = -angles[Index(MirrorOf(static_cast<HumanBone>(i)))];
  }
  result.hipsOffset = {-hipsOffset.x, hipsOffset.y, hipsOffset.z};
  return result;
}

// The factor is not clamped: from 10 to 20, 0.5 gives 15 and 1.5 gives 25.
AvatarPose AvatarPose::Lerp(const AvatarPose& from, const AvatarPose& to, float t) {
  AvatarPose result;
  for (std::size_t i = 0; i < HUMAN_BONE_COUNT; ++i) {
    result.angles[i] = from.angles[i] + (to.angles[i] - from.angles[i]) * t;
  }
  result.hipsOffset = from.hipsOffset + (to.hipsOffset - from.hipsOffset) * t;
  return result;
}

} // namespace platform::avatar

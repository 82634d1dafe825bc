#pragma once

#include "engine/math/Vector3.h"
#include "platform/avatar/HumanBone.h"

#include <array>

namespace platform::avatar {

// A body's pose as the clips give it: each bone's turn in degrees about the axis facing the
// viewer (positive turns counter-clockwise on screen), and how far the hips are moved from rest.
struct AvatarPose {
  std::array<float, HUMAN_BONE_COUNT> angles{};
  engine::Vector3 hipsOffset{};

  // The same pose danced by the other side: left and right swapped and every turn reversed.
  AvatarPose Mirrored() const;
  static AvatarPose Lerp(const AvatarPose& from, const AvatarPose& to, float t);
};

} // namespace platform::avatar

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::avatar {

// The bones of the humanoid skeleton, parents before children. Names are the ones the game looks
// bones up by ("Hips", "Head", "LeftMiddleProximal", "RightToes", ...).
enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  LeftMiddleProximal,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  RightMiddleProximal,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  LeftToes,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  RightToes,
};

inline constexpr std::size_t HUMAN_BONE_COUNT = 21;

std::string_view BoneName(HumanBone bone);
std::optional<HumanBone> BoneFromName(std::string_view name);
// The parent bone; the hips have none.
std::optional<HumanBone> ParentOf(HumanBone bone);
// The same bone on the other side ("LeftHand" <-> "RightHand"); centre bones are their own.
HumanBone MirrorOf(HumanBone bone);
constexpr std::size_t Index(HumanBone bone) { return static_cast<std::size_t>(bone); }

} // namespace platform::avatar

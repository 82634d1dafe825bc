/*
 * Answers name, parent and mirror questions about bones from one constant table indexed by the
 * enum's value. BoneFromName searches the same table and gives nothing for an unknown name.
 */
#include "platform/avatar/HumanBone.h"

namespace platform::avatar {
namespace {

struct BoneInfo {
  std::string_view name;
  // Both numbers are row indices into BONES; a parent of -1 marks the root.
  int parent;
  int mirror;
};

// Rows must keep the enum's order, and inserting one shifts the indices after it. Row 9,
// RightUpperArm, hangs on row 2, Chest, and mirrors row 5, LeftUpperArm, which points back to 9.
constexpr std::array<BoneInfo, HUMAN_BONE_COUNT> BONES{{
    {"Hips", -1, 0},
    {"Spine", 0, 1},
    {"Chest", 1, 2},
    {"Neck", 2, 3},
    {"Head", 3, 4},
    {"LeftUpperArm", 2, 9},
    {"LeftLowerArm", 5, 10},
    {"LeftHand", 6, 11},
    {"LeftMiddleProximal", 7, 12},
    {"RightUpperArm", 2, 5},
    {"RightLowerArm", 9, 6},
    {"RightHand", 10, 7},
    {"RightMiddleProximal", 11, 8},
    {"LeftUpperLeg", 0, 17},
    {"LeftLowerLeg", 13, 18},
    {"LeftFoot", 14, 19},
    {"LeftToes", 15, 20},
    {"RightUpperLeg", 0, 13},
    {"RightLowerLeg", 17, 14},
    {"RightFoot", 18, 15},
    {"RightToes", 19, 16},
}};

} // namespace

std::string_view BoneName(HumanBone bone) { return BONES[Index(bone)].name; }

std::optional<HumanBone> BoneFromName(std::string_view name) {
  for (std::size_t i = 0; i < BONES.size(); ++i) {
    if (BONES[i].name == name) {
      return static_cast<HumanBone>(i);
    }
  }
  return std::nullopt;
}

std::optional<HumanBone> ParentOf(HumanBone bone) {
  const int parent = BONES[Index(bone)].parent;
  return parent < 0 ? std::nullopt : std::optional<HumanBone>(static_cast<HumanBone>(parent));
}

HumanBone MirrorOf(HumanBone bone) { return static_cast<HumanBone>(BONES[Index(bone)].mirror); }

} // namespace platform::avatar

#pragma once

#include "platform/avatar/HumanBone.h"

#include <bitset>
#include <string>
#include <string_view>

namespace platform::avatar {

// A body type: its name ("HumanFemale", "HumanMale"), its proportions in metres and the bones its
// rig has (every bone unless a race leaves some out).
struct AvatarRace {
  std::string name;
  float hipHalfWidth = 0.10f;
  float spineLength = 0.16f;
  float chestLength = 0.26f;
  float shoulderHalfWidth = 0.19f;
  float neckLength = 0.08f;
  float headRadius = 0.115f;
  float upperArmLength = 0.29f;
  float lowerArmLength = 0.26f;
  float handLength = 0.09f;
  float upperLegLength = 0.45f;
  float lowerLegLength = 0.43f;
  float footHeight = 0.07f;
  // Limb thickness relative to the male build (1).
  float build = 1.0f;
  std::bitset<HUMAN_BONE_COUNT> bones = std::bitset<HUMAN_BONE_COUNT>().set();

  bool HasBone(HumanBone bone) const { return bones.test(Index(bone)); }
};

// The races the library knows. "HumanFemale" and "HumanMale" are built in; a registered race of
// the same name replaces it.
class AvatarRaces {
public:
  AvatarRaces() = delete;

  static const AvatarRace* Find(std::string_view name);
  static void Register(AvatarRace race);
  static void Reset();
};

} // namespace platform::avatar

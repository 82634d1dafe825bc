#pragma once

#include <array>

namespace Marivel::Helpers {

// Animator parameter hashes of the dancer animations, shared by the dancer controllers and views.
class DanceProgressHelper {
public:
  static const std::array<int, 6>& AnimationLevels();
  static const std::array<int, 2>& IdleLevels();
  static const std::array<int, 3>& ReactionLevels();
  static int MirrorIdleParameter();
  static int MirrorFragmentParameter();

  static int CycleOffset();
  static constexpr int AnimationLevelsCount() { return 6; }
  // Whether the hash names an animation, idle or reaction level.
  static bool IsLevelEligible(int level);
  // The hash at that index; 0 (no parameter) for an index out of range.
  static int GetLevel(int index);
  static int GetIdleLevel(int index);
  static int GetReactionLevel(int index);
};

} // namespace Marivel::Helpers

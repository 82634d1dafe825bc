/*
 * Turns the dancer animation names into Animator hashes and answers lookups and membership tests
 * on them. The level tables are built on first use and then shared by reference, so the index
 * getters and the eligibility test read the same values. The order of names inside a table is part
 * of the contract, because callers pick entries by position.
 */
#include "foundation/helpers/game/DanceProgressHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Marivel::Helpers {
namespace {

using engine::Animator;

template <std::size_t N>
int At(const std::array<int, N>& hashes, int index, const char* what) {
  // N comes from the table itself, so the bound follows its size: for the six animation levels
  // index 5 is the last, while -1 and 6 are logged and give 0.
  if (index < 0 || static_cast<std::size_t>(index) >= N) {
    engine::Debug::LogError(std::string("[DanceProgressHelper] ") + what + " index " + std::to_string(index) +
                            " is out of range");
    return 0;
  }
  return hashes[static_cast<std::size_t>(index)];
}

template <std::size_t N>
bool Holds(const std::array<int, N>& hashes, int hash) {
  return std::find(hashes.begin(), hashes.end(), hash) != hashes.end();
}

} // namespace

const std::array<int, 6>& DanceProgressHelper::AnimationLevels() {
  // Indices start at 0 while the names start at 1, so GetLevel(0) is the hash of "level1" and
  // GetLevel(5) that of "level6". A change in the number of names must also reach
  // AnimationLevelsCount, which is a separate constant.
  static const std::array<int, 6> levels{Animator::StringToHash("level1"), Animator::StringToHash("level2"),
                                         Animator::StringToHash("level3"), Animator::StringToHash("level4"),
                                         Animator::StringToHash("level5"), Animator::StringToHash("level6")};
  return levels;
}

const std::array<int, 2>& DanceProgressHelper::IdleLevels() {
  static const std::array<int, 2> levels{Animator::StringToHash("idle"), Animator::StringToHash("missed")};
  return levels;
}

const std::array<int, 3>& DanceProgressHelper::ReactionLevels() {
  static const std::array<int, 3> levels{Animator::StringToHash("joy"), Animator::StringToHash("sadness"),
                                         Animator::StringToHash("preMatch")};
  return levels;
}

int DanceProgressHelper::MirrorIdleParameter() {
  static const int hash = Animator::StringToHash("mirrorIdle");
  return hash;
}

int DanceProgressHelper::MirrorFragmentParameter() {
  static const int hash = Animator::StringToHash("mirrorFragment");
  return hash;
}

// Hashed again on each call, unlike the two mirror parameters, which keep their value in a static.
int DanceProgressHelper::CycleOffset() { return Animator::StringToHash("cycleOffset"); }

bool DanceProgressHelper::IsLevelEligible(int level) {
  // The mirror and cycle offset parameters are in none of the three tables, so they don't count as
  // levels.
  return Holds(AnimationLevels(), level) || Holds(IdleLevels(), level) || Holds(ReactionLevels(), level);
}

int DanceProgressHelper::GetLevel(int index) { return At(AnimationLevels(), index, "Animation level"); }
int DanceProgressHelper::GetIdleLevel(int index) { return At(IdleLevels(), index, "Idle level"); }
int DanceProgressHelper::GetReactionLevel(int index) { return At(ReactionLevels(), index, "Reaction level"); }

} // namespace Marivel::Helpers

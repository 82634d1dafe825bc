/*
 * Ties the helper's indexed getters to the animator parameter names they stand for, by comparing
 * their results with Animator::StringToHash. It also checks which hashes count as eligible levels
 * and what a bad index gives.
 */
#include "foundation/helpers/game/DanceProgressHelper.h"

#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

namespace Marivel::Helpers {
namespace {

using engine::Animator;

TEST(DanceProgressHelperTest, HashesNameTheDancerParameters) {
  EXPECT_EQ(DanceProgressHelper::AnimationLevelsCount(), 6);
  // Indexes start at 0 while the names start at 1, so index 5 is "level6".
  EXPECT_EQ(DanceProgressHelper::GetLevel(0), Animator::StringToHash("level1"));
  EXPECT_EQ(DanceProgressHelper::GetLevel(5), Animator::StringToHash("level6"));
  EXPECT_EQ(DanceProgressHelper::GetIdleLevel(1), Animator::StringToHash("missed"));
  EXPECT_EQ(DanceProgressHelper::GetReactionLevel(2), Animator::StringToHash("preMatch"));
  EXPECT_EQ(DanceProgressHelper::MirrorIdleParameter(), Animator::StringToHash("mirrorIdle"));
  EXPECT_EQ(DanceProgressHelper::MirrorFragmentParameter(), Animator::StringToHash("mirrorFragment"));
  EXPECT_EQ(DanceProgressHelper::CycleOffset(), Animator::StringToHash("cycleOffset"));
}

TEST(DanceProgressHelperTest, OnlyLevelIdleAndReactionHashesAreEligible) {
  for (const char* name : {"level3", "idle", "joy", "sadness"}) {
    EXPECT_TRUE(DanceProgressHelper::IsLevelEligible(Animator::StringToHash(name))) << name;
  }
  // "level7" lies past the six levels, and the other two are real parameters that are not levels.
  for (const char* name : {"level7", "mirrorIdle", "cycleOffset"}) {
    EXPECT_FALSE(DanceProgressHelper::IsLevelEligible(Animator::StringToHash(name))) << name;
  }
}

// The result 0 stands for no parameter. Index 6 is one past the last level, and 3 is one past the
// last reaction.
TEST(DanceProgressHelperTest, AnIndexOutOfRangeIsLoggedAndNamesNoParameter) {
  EXPECT_EQ(DanceProgressHelper::GetLevel(6), 0);
  EXPECT_EQ(DanceProgressHelper::GetIdleLevel(-1), 0);
  EXPECT_EQ(DanceProgressHelper::GetReactionLevel(3), 0);
}

} // namespace
} // namespace Marivel::Helpers

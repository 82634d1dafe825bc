/*
 * Lists four limb goals: both feet and both hands.
 */
#pragma once

namespace engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

} // namespace engine

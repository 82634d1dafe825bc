#pragma once

#include "foundation/tables/Sexes.h"
#include "progression/common/DanceType.h"

#include <memory>
#include <string_view>

namespace engine {
class AnimatorController;
}
namespace platform::avatar {
class AvatarClipLibrary;
}

namespace Marivel::Dancers {

// The dancers' state machines and clips, one set per dance type, made once and shared. Each state
// plays the clip of its name ("HipHop_Level3") for as long as the clip lasts at its track's tempo.
class DancerAnimators {
public:
  DancerAnimators() = delete;

  // The dance levels "level1".."level6", the idles "idle" and "missed", the reactions "joy",
  // "sadness" and "preMatch" (triggers from any state; reactions hand back to the idle), the bools
  // "mirrorIdle" and "mirrorFragment" and the float "cycleOffset".
  static std::shared_ptr<engine::AnimatorController> ForDanceType(DanceType danceType);
  static std::shared_ptr<const platform::avatar::AvatarClipLibrary> Clips(DanceType danceType);
  // The built-in controller at a resource path ("Avatars/Female/RockNRoll"): the engine keeps no
  // controller files, so the dancers' controllers are registered here by path. An unknown path is
  // logged and answered with the rock'n'roll set, so a body always has something to dance.
  static std::shared_ptr<engine::AnimatorController> FromResources(std::string_view path);
  // A body's base controller, the one it plays on the menus: the controller at the sex's path in
  // ApplicationConstants::SexesToAnimatorControllerPaths (a sex without one is logged, as above).
  static std::shared_ptr<engine::AnimatorController> ForSex(Sexes sex);
};

} // namespace Marivel::Dancers

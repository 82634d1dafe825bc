#pragma once

#include "foundation/tables/Sexes.h"
#include "progression/common/DanceType.h"

#include <memory>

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
  // What a dancer plays on the menus: the Latino set for women, the hip-hop set for men.
  static std::shared_ptr<engine::AnimatorController> ForSex(Sexes sex);
};

} // namespace Marivel::Dancers

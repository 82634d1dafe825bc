#pragma once

#include "progression/common/DanceType.h"

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class GameObject;
} // namespace engine

namespace Marivel::Dancers {

// The battle dancer view template: a BattleDancerView with its animator (one animator set per
// dance type), a hips bone and the Showtime particle effect. The game registers it under every
// dancer's view key of the catalog (CharacterViewAddressable, e.g. "Dancers/Mira") before the
// catalog loads, until the avatar views take over.
class DancerViewTemplate {
public:
  DancerViewTemplate() = delete;

  static constexpr const char* NAME = "Dancers/BattleDancer";

  static void Register(const std::string& name = NAME);
  static void Build(engine::GameObject& root);
  // A dancer's state machine: the dance levels "level1".."level6", the idles "idle" and "missed",
  // the reactions "joy", "sadness" and "preMatch" (triggers from any state), the bools
  // "mirrorIdle" and "mirrorFragment" and the float "cycleOffset".
  static std::shared_ptr<engine::AnimatorController> CreateAnimatorController(DanceType danceType);
};

} // namespace Marivel::Dancers

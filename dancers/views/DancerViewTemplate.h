#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Marivel::Dancers {

// The battle dancer view template: a CharacterView on a dressed avatar body with its animator (one
// animator set per dance type), a name plate and the Showtime particle effect. The game registers
// one under every dancer's view key of the catalog (CharacterViewAddressable, e.g. "Dancers/Mira"),
// each dressed with the look the avatar recipes give that key.
class DancerViewTemplate {
public:
  DancerViewTemplate() = delete;

  // A plain dancer, for keys without a look of their own.
  static constexpr const char* NAME = "Dancers/BattleDancer";
  static constexpr const char* SHOWTIME_EFFECT = "Effects/Showtime";

  static void Register(const std::string& name = NAME);
  static void Build(engine::GameObject& root, const std::string& viewKey);
};

} // namespace Marivel::Dancers

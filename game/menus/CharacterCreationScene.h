#pragma once

namespace engine {
class Scene;
}

namespace Marivel::Game {

// A new player's first screen: the two starting dancers on a turning platform under a
// spotlight, their portraits, the turn button and accept.
class CharacterCreationScene {
public:
  static constexpr const char* PORTRAIT = "Menus/DancerPortrait";

  CharacterCreationScene() = delete;
  static void RegisterTemplates();
  static void Build(engine::Scene& scene);
};

} // namespace Marivel::Game

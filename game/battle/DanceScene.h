#pragma once

namespace engine {
class Scene;
}

namespace Marivel::Game {

// A level's dance scene: the battle music's audio source, the Showtime darkening, four stage
// anchors (the local player's first), the stage and the dancers' parent, the club's backdrop
// under the HUD, and the BattleInstaller that builds the battle when the scene wakes.
class DanceScene {
public:
  static constexpr int ANCHORS = 4;
  // Below every canvas of the battle HUD (10 and up).
  static constexpr int BACKDROP_SORTING_ORDER = -100;

  DanceScene() = delete;
  static void Build(engine::Scene& scene);
};

} // namespace Marivel::Game

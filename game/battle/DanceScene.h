#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Scene;
}

namespace Marivel::Game {

// A level's dance scene: the battle music's audio source, the Showtime darkening, four stage
// anchors (the local player's first), the stage and the dancers' parent, the club's picture
// behind it all, and the BattleInstaller that builds the battle when the scene wakes.
class DanceScene {
public:
  static constexpr int ANCHORS = 4;
  // Below every canvas of the battle HUD (10 and up).
  static constexpr int BACKDROP_SORTING_ORDER = -100;
  // The club's picture: on the back wall, its 960 x 540 pixels at 100 a metre.
  static constexpr float BACK_WALL_Z = 6.0f;
  static constexpr engine::Vector2 BACKDROP_SIZE{9.6f, 5.4f};

  DanceScene() = delete;
  static void Build(engine::Scene& scene);
};

} // namespace Marivel::Game

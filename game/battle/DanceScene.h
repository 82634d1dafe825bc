#pragma once

namespace engine {
class Scene;
}

namespace Marivel::Game {

// A level's dance scene: the battle music's audio source, the Showtime darkening, four stage
// anchors (the local player's first), the stage and the dancers' parent, and the BattleInstaller
// that builds the battle when the scene wakes.
class DanceScene {
public:
  static constexpr int ANCHORS = 4;

  DanceScene() = delete;
  static void Build(engine::Scene& scene);
};

} // namespace Marivel::Game

#pragma once

namespace engine {
class Scene;
}

namespace Marivel::Game {

// The game-installer scene: the battle HUD (the HUD layer's "BattleUI" template), the camera rig
// with its timelines and virtual cameras, the combo effect holders, the Showtime black plane and
// the GameInstaller that registers them and loads the level's dance scene.
class GameInstallerScene {
public:
  // Long enough that the level's first markers come after the HUD's level intro has really ended
  // (the intro's fades last longer than its ShownTime, on which dispatching is timed).
  static constexpr float START_TIMELINE_DURATION = 5.5f;
  static constexpr float FINISH_TIMELINE_DURATION = 3.0f;
  static constexpr float REGULAR_TIMELINE_DURATION = 8.0f;
  static constexpr float SHOWTIME_TIMELINE_DURATION = 6.0f;
  // One holder per combo effect step of the combo table (particles index 0 to 4).
  static constexpr int EFFECT_HOLDERS = 5;

  GameInstallerScene() = delete;
  static void Build(engine::Scene& scene);
};

} // namespace Marivel::Game

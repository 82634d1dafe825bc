#pragma once

namespace engine {
class GameObject;
}

namespace Marivel::AnimationTiles {

// The club behind the dancers: a dark wall with a grid of pulsing wall lights and a dance floor of
// light tiles flashing one after another. It is a canvas on a sorting layer below the HUD's, so the
// front end draws the dancers in front of it and the HUD in front of them.
class StageBackdrop {
public:
  StageBackdrop() = delete;

  static constexpr const char* WALL_LIGHT = "Stage/WallLight";
  static constexpr int SORTING_LAYER = -1;
  static constexpr float TILES_PER_SECOND = 6.0f;

  static engine::GameObject* Build(engine::GameObject& parent);
};

} // namespace Marivel::AnimationTiles

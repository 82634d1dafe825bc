#pragma once

#include "engine/core/Scene.h"

namespace Marivel::Game {

// The objects of the two road scenes, laid out on the reference screen.
class RoadScenes {
public:
  RoadScenes() = delete;

  static void BuildChaptersMenu(engine::Scene& scene);
  static void BuildDanceValley(engine::Scene& scene);
};

} // namespace Marivel::Game

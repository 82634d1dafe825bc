#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Marivel::AnimationTiles {

class AnimationTile;

enum class TileOrder { Random, AllTogether };

// Flashes the floor's tiles, tilesPerSecond times a second from the start of the scene: one tile
// at random (never the same twice in a row while there are two or more), or all of them together.
class AnimationTileManager : public engine::Component {
public:
  void SetTilesPerSecond(float value) { tilesPerSecond = value; }
  void SetTiles(std::vector<AnimationTile*> value);
  void SetOrder(TileOrder value) { random = value == TileOrder::Random; }
  AnimationTile* CurrentTile() const { return currentTile.Get(); }

  void StartAnimations();

protected:
  void Start() override { StartAnimations(); }
  void Update() override;

private:
  void PlayRandom();
  void PlayAll();

  float tilesPerSecond = 0.0f;
  std::vector<engine::Ref<AnimationTile>> tiles;
  bool random = true;
  engine::Ref<AnimationTile> currentTile;
  bool ticking = false;
  float untilNextTick = 0.0f;
};

} // namespace Marivel::AnimationTiles

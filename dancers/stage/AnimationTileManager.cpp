#include "dancers/stage/AnimationTileManager.h"

#include "dancers/stage/AnimationTile.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "engine/core/Time.h"

namespace Marivel::AnimationTiles {

void AnimationTileManager::SetTiles(std::vector<AnimationTile*> value) {
  tiles.clear();
  for (AnimationTile* tile : value) {
    tiles.emplace_back(tile);
  }
}

void AnimationTileManager::StartAnimations() {
  ticking = false;
  if (tiles.empty() || tilesPerSecond <= 0.0f) {
    return;
  }
  if (random) {
    PlayRandom();
  } else {
    PlayAll();
  }
  // The next tick, on the scene's (scaled) clock; the floor's clock ends with the floor.
  ticking = true;
  untilNextTick = 1.0f / tilesPerSecond;
}

void AnimationTileManager::Update() {
  if (!ticking) {
    return;
  }
  untilNextTick -= engine::Time::DeltaTime();
  if (untilNextTick <= 1e-6f) {
    StartAnimations();
  }
}

void AnimationTileManager::PlayRandom() {
  std::vector<AnimationTile*> others;
  for (const auto& tile : tiles) {
    if (tile && tile.Get() != currentTile.Get()) {
      others.push_back(tile.Get());
    }
  }
  // A floor of one tile has no other to go to: it flashes that one again.
  if (others.empty()) {
    if (currentTile) {
      currentTile->PlayAnimation();
    }
    return;
  }
  AnimationTile* next = ::Common::Extensions::CollectionExtensions::Random(others);
  currentTile = next;
  next->PlayAnimation();
}

void AnimationTileManager::PlayAll() {
  for (const auto& tile : tiles) {
    if (tile) {
      tile->PlayAnimation();
    }
  }
}

} // namespace Marivel::AnimationTiles

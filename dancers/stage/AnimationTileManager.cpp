#include "dancers/stage/AnimationTileManager.h"

#include "dancers/stage/AnimationTile.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "platform/rx/MainThreadScheduler.h"

namespace Marivel::AnimationTiles {

AnimationTileManager::~AnimationTileManager() { Cancel(); }

void AnimationTileManager::SetTiles(std::vector<AnimationTile*> value) {
  tiles.clear();
  for (AnimationTile* tile : value) {
    tiles.emplace_back(tile);
  }
}

void AnimationTileManager::Cancel() {
  if (timer != nullptr) {
    timer->Dispose();
    timer = nullptr;
  }
}

void AnimationTileManager::StartAnimations() {
  Cancel();
  if (tiles.empty() || tilesPerSecond <= 0.0f) {
    return;
  }
  if (random) {
    PlayRandom();
  } else {
    PlayAll();
  }
  timer = platform::rx::MainThreadScheduler::Schedule(1.0f / tilesPerSecond, [this] {
    timer = nullptr;
    StartAnimations();
  });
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

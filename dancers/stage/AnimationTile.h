#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Graphic;
}

namespace Marivel::AnimationTiles {

// A light tile of the dance floor: a graphic it lights and a sequence that flashes it, kept after
// it completes so that it can be restarted.
class AnimationTile : public engine::Component {
public:
  ~AnimationTile() override;

  void SetAnimationTime(float seconds) { animationTime = seconds; }
  float AnimationTime() const { return animationTime; }
  // The graphic the tile lights (its "material"); the tile's own graphic when none is given.
  engine::Graphic* Material() const { return material.Get(); }

  // Restarts the flash from its beginning, delays included.
  void PlayAnimation();
  const platform::tween::SequencePtr& Sequence() const { return sequence; }

protected:
  void Awake() override;
  void OnDestroy() override;
  // Adds the flash's tweens to the sequence (after the base has made it).
  virtual void BuildSequence() {}

  float animationTime = 1.0f;
  engine::Ref<engine::Graphic> material;
  platform::tween::SequencePtr sequence;
};

} // namespace Marivel::AnimationTiles

/*
 * Owns a tile's flash sequence from Awake until its destruction, building it once and replaying it
 * on request.
 */
#include "dancers/stage/AnimationTile.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/Tweens.h"

namespace Marivel::AnimationTiles {

AnimationTile::~AnimationTile() {
  if (sequence != nullptr) {
    sequence->Kill();
  }
}

void AnimationTile::Awake() {
  material = gameObject()->GetComponent<engine::Graphic>();
  sequence = platform::tween::Tweens::CreateSequence();
  sequence->SetAutoKill(platform::tween::AutoKill::No);
  sequence->SetTarget(this);
  sequence->Pause();
  // Runs last because an override adds its tweens to the sequence and may need the material.
  BuildSequence();
}

void AnimationTile::PlayAnimation() {
  if (sequence != nullptr) {
    sequence->Restart(platform::tween::IncludeDelay::Yes);
  }
}

void AnimationTile::OnDestroy() {
  if (sequence != nullptr) {
    sequence->Kill();
    // Cleared so that the destructor doesn't kill it again and a late PlayAnimation does nothing.
    sequence = nullptr;
  }
}

} // namespace Marivel::AnimationTiles

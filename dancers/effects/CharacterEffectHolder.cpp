/*
 * Links a carried effect to this component's bone through a per-frame subscription. Init stores
 * the settings and starts it, and each tick Follow writes the effect's position and rotation.
 * OnDestroy and the destructor both end it.
 */
#include "dancers/effects/CharacterEffectHolder.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/rx/FrameStreams.h"

namespace Marivel::Dancers::Effects {

CharacterEffectHolder::~CharacterEffectHolder() { EndUpdates(); }

void CharacterEffectHolder::Init(engine::Transform* carried, engine::Vector3 rotation, engine::Vector3 shift,
                                 bool keepRotation, bool keepHeight) {
  effect = carried;
  rotationOffset = rotation;
  offset = shift;
  lockRotation = keepRotation;
  lockYPosition = keepHeight;
  effectParticleSystem = carried != nullptr ? carried->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
  // The height is sampled once: a bone at y 1.2 with offset 0.3 keeps a height-locked effect at
  // 1.5 however the bone moves later.
  yCoordinate = transform()->Position().y + offset.y;
  // A repeated Init must not leave two subscriptions running.
  EndUpdates();
  updater = platform::rx::FrameStreams::EveryUpdate([this] { Follow(); }, this);
}

void CharacterEffectHolder::Follow() {
  engine::Transform* carried = effect.Get();
  if (carried == nullptr) {
    return;
  }
  // A locked effect gets the identity rotation, so rotationOffset has no influence then.
  const engine::Quaternion rotation = lockRotation
                                          ? engine::Quaternion::Identity()
                                          : transform()->Rotation() * engine::Quaternion::Euler(rotationOffset);
  engine::Vector3 position = transform()->Position() + offset;
  if (lockYPosition) {
    position.y = yCoordinate;
  }
  carried->SetRotation(rotation);
  carried->SetPosition(position);
}

void CharacterEffectHolder::EndUpdates() {
  if (updater != nullptr) {
    updater->Dispose();
    updater = nullptr;
  }
}

void CharacterEffectHolder::OnDestroy() { EndUpdates(); }

} // namespace Marivel::Dancers::Effects

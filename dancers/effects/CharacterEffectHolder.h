#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "platform/rx/IDisposable.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Marivel::Dancers::Effects {

// Sits on a bone and carries an effect that is not parented to it: every frame the effect takes
// the bone's position plus an offset (at a fixed height when the height is locked) and, unless
// locked, the bone's rotation turned by the rotation offset.
class CharacterEffectHolder : public engine::Component {
public:
  ~CharacterEffectHolder() override;

  void Init(engine::Transform* effect, engine::Vector3 rotationOffset, engine::Vector3 offset, bool lockRotation,
            bool lockYPosition);

  engine::Transform* Effect() const { return effect.Get(); }
  engine::ParticleSystem* EffectParticleSystem() const { return effectParticleSystem.Get(); }
  // Moves the effect to the bone now (the frame subscription does it every frame).
  void Follow();

protected:
  void OnDestroy() override;

private:
  void EndUpdates();

  engine::Ref<engine::Transform> effect;
  engine::Vector3 rotationOffset{};
  engine::Vector3 offset{};
  bool lockRotation = false;
  bool lockYPosition = false;
  engine::Ref<engine::ParticleSystem> effectParticleSystem;
  platform::rx::DisposablePtr updater;
  float yCoordinate = 0.0f;
};

} // namespace Marivel::Dancers::Effects

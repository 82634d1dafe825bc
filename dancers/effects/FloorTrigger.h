#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/ITriggerHandler.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Marivel::Dancers::Effects {

// On a toe bone: where the foot touches something (not a stage end), one of its floor effects,
// picked at random, flashes there.
class FloorTrigger : public engine::Component, public engine::ITriggerHandler {
public:
  void Init(std::vector<engine::Ref<engine::Transform>> effects) { collisionEffects = std::move(effects); }
  void Init(engine::Transform* effect) { collisionEffects = {engine::Ref<engine::Transform>(effect)}; }
  const std::vector<engine::Ref<engine::Transform>>& CollisionEffects() const { return collisionEffects; }

  void OnTriggerEnter(engine::BoxCollider& other) override;

private:
  std::vector<engine::Ref<engine::Transform>> collisionEffects;
};

} // namespace Marivel::Dancers::Effects

/*
 * Borrows an effect instance from the battle UI manager, plays it at the given position and
 * schedules its return.
 */
#include "hud/markers/AbilityEffects.h"

#include "battle/services/IBattleUIManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/container/ContainerManager.h"
#include "platform/rx/MainThreadScheduler.h"

#include <memory>

namespace Marivel::GUI::QTEMarkers {

void AbilityEffects::Show(const std::string& abilityName, engine::Vector3 position) {
  using Common::Container::ContainerManager;
  if (!ContainerManager::Contains<IBattleUIManager>()) {
    return;
  }
  std::shared_ptr<IBattleUIManager> manager = ContainerManager::Get<IBattleUIManager>();
  engine::GameObject* effect = manager != nullptr ? manager->GetAbilityFX(abilityName) : nullptr;
  if (effect == nullptr) {
    return;
  }
  // Placed before it is switched on, so that it does not start where it was last used.
  effect->transform()->SetPosition(position);
  effect->SetActive(true);
  float seconds = DEFAULT_EFFECT_TIME;
  if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
    particles->Play(engine::WithChildren::Yes);
    // The duration of the particle system on the effect object itself replaces the default: one of
    // 0.8 s goes back after 0.8 s, an effect without a system after 1.5 s.
    seconds = particles->Main().duration;
  }
  // Held weakly so that the waiting timer does not keep the manager alive; if the manager or the
  // instance is gone when the time is up, nothing is put back.
  std::weak_ptr<IBattleUIManager> weakManager = manager;
  engine::Ref<engine::GameObject> ref(effect);
  // A one-shot the effect does not outlive: it only puts the instance back.
  (void)platform::rx::MainThreadScheduler::Schedule(seconds, [weakManager, ref, abilityName] {
    if (auto owner = weakManager.lock(); owner != nullptr && ref) {
      owner->PutAbilityFXBack(abilityName, ref.Get());
    }
  });
}

} // namespace Marivel::GUI::QTEMarkers

/*
 * Switches one step of scene effects between hidden, playing and stopped. Init hides the objects
 * and registers the holder, which may merge it into another one; Play and Stop then act on the
 * combined lists. Both check each list as a whole before touching it, while Init skips missing
 * entries one by one.
 */
#include "battle/effects/EffectHolder.h"

#include "battle/effects/ComboEffectsManager.h"
#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"

#include <algorithm>
#include <string>

namespace Marivel {
namespace {

// An empty list passes, and the loop that follows then has nothing to do.
template <typename T>
bool NoneMissing(const std::vector<engine::Ref<T>>& list) {
  return std::all_of(list.begin(), list.end(), [](const engine::Ref<T>& entry) { return entry.IsAlive(); });
}

template <typename T>
void ShowObject(T& component) {
  if (!component.gameObject()->ActiveSelf()) {
    component.gameObject()->SetActive(true);
  }
}

} // namespace

void EffectHolder::Awake() {
  if (initOnAwake == InitOnAwake::Yes) {
    Init();
  }
}

void EffectHolder::Init() {
  // The particlesToStop entries are not hidden here; Play and Stop only halt them.
  for (const auto& system : particles) {
    if (system) {
      system->gameObject()->SetActive(false);
    }
  }
  for (const auto& timeline : timelines) {
    if (timeline) {
      timeline->gameObject()->SetActive(false);
    }
  }
  // Registration comes last because it may merge this holder into another and destroy this object.
  if (const auto effects = Common::Container::ContainerManager::Find<ComboEffectsManager>()) {
    effects->RegisterEffectHolder(*this);
  }
}

void EffectHolder::Play() {
  if (NoneMissing(particles)) {
    for (const auto& system : particles) {
      // Init left the object inactive, so it is activated before its system is told to play.
      ShowObject(*system);
      system->Play();
      system->Main().playOnAwake = true;
    }
  }
  if (NoneMissing(particlesToStop)) {
    for (const auto& system : particlesToStop) {
      system->Stop();
      system->Main().playOnAwake = false;
    }
  }
  if (NoneMissing(timelines)) {
    for (const auto& timeline : timelines) {
      ShowObject(*timeline);
      timeline->Play();
    }
  }
  // The sound is requested even when lists were empty or skipped.
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                                                std::string("Combo_pop_up"));
}

void EffectHolder::Stop() {
  for (const auto* list : {&particles, &particlesToStop}) {
    if (NoneMissing(*list)) {
      for (const auto& system : *list) {
        system->Stop();
        system->Main().playOnAwake = false;
      }
    }
  }
  if (NoneMissing(timelines)) {
    for (const auto& timeline : timelines) {
      timeline->Stop();
      if (timeline->gameObject()->ActiveSelf()) {
        timeline->gameObject()->SetActive(false);
      }
    }
  }
}

void EffectHolder::Merge(EffectHolder& other) {
  // Merging with itself would insert a vector's own range into it, which is not allowed, and then
  // destroy this object.
  if (&other == this) {
    return;
  }
  // A missing entry taken over here makes Play and Stop skip the whole combined list.
  particles.insert(particles.end(), other.particles.begin(), other.particles.end());
  particlesToStop.insert(particlesToStop.end(), other.particlesToStop.begin(), other.particlesToStop.end());
  timelines.insert(timelines.end(), other.timelines.begin(), other.timelines.end());
  engine::Object::Destroy(other.gameObject());
}

} // namespace Marivel

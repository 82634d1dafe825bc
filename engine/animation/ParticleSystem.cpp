/*
 * Tracks a particle effect as two flags and two clocks, without individual particles. The first
 * system constructed installs one shared frame hook, which advances the enabled systems by the
 * scaled frame time. While a system emits, its cycle time runs; afterwards the remaining life
 * counts down to 0, and the effect is alive while either applies. The public calls fan out over
 * the hierarchy to the private per-system ones.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/PlaybackRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

PlaybackRegistry<ParticleSystem>& Systems() {
  static PlaybackRegistry<ParticleSystem> systems;
  return systems;
}

// Hooks are wiring and outlive test resets, so this flag is never reset.
bool hookInstalled = false;

void Step() {
  const float dt = Time::DeltaTime();
  const long long frame = Time::FrameCount();
  Systems().ForEach([&](ParticleSystem& system) {
    if (system.IsActiveAndEnabled() && frame >= system.FirstAdvanceFrame()) {
      system.Advance(dt);
    }
  });
}

// The action runs on the root even when its object is inactive, but on descendants only when they
// are active in the hierarchy. A system without a game object acts on itself alone.
template <typename F>
void ForSystems(ParticleSystem& root, WithChildren children, F&& action) {
  if (children == WithChildren::No || root.gameObject() == nullptr) {
    action(root);
    return;
  }
  for (ParticleSystem* system : root.gameObject()->GetComponentsInChildren<ParticleSystem>(IncludeInactive::Yes)) {
    if (system == &root || system->gameObject()->ActiveInHierarchy()) {
      action(*system);
    }
  }
}

} // namespace

void ParticleSystem::VisitAll(const std::function<void(const ParticleSystem&)>& visit) {
  Systems().ForEach([&](ParticleSystem& system) { visit(system); });
}

ParticleSystem::ParticleSystem() {
  if (!hookInstalled) {
    hookInstalled = true;
    Engine::SetFrameHook(FramePhase::Animation, "engine.particles", [] { Step(); });
  }
  Systems().Add(this);
}

ParticleSystem::~ParticleSystem() { Systems().Remove(this); }

void ParticleSystem::Play(WithChildren children) {
  ForSystems(*this, children, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(WithChildren children, ParticleSystemStopBehavior behavior) {
  ForSystems(*this, children, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Clear(WithChildren children) {
  ForSystems(*this, children, [](ParticleSystem& s) { s.ClearSelf(); });
}

bool ParticleSystem::IsAlive(WithChildren children) const {
  if (AliveSelf()) {
    return true;
  }
  if (children == WithChildren::No || gameObject() == nullptr) {
    return false;
  }
  return AnyChildAlive(*gameObject());
}

// Pools poll this every frame, so it walks the tree without gathering a list.
bool ParticleSystem::AnyChildAlive(const GameObject& object) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const GameObject* child = object.GetChild(i);
    if (!child->ActiveInHierarchy()) {
      continue;
    }
    const ParticleSystem* system = child->GetComponent<ParticleSystem>();
    if ((system != nullptr && system->AliveSelf()) || AnyChildAlive(*child)) {
      return true;
    }
  }
  return false;
}

void ParticleSystem::PlaySelf() {
  if (playing) {
    return;
  }
  playing = true;
  emitting = true;
  time = 0.0f;
  firstAdvanceFrame = engine::FirstAdvanceFrame();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  // Only a stop that ends emission grants a full lifetime; if emission had already ended, the
  // particles keep what they have left, for instance 0.8 s, rather than starting over.
  if (emitting) {
    lifeLeft = std::max(0.0f, main.startLifetime);
  }
  emitting = false;
  playing = false;
  time = 0.0f;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    lifeLeft = 0.0f;
  }
}

void ParticleSystem::ClearSelf() {
  lifeLeft = 0.0f;
  // An emitting system goes on playing and simply has no leftover life; otherwise there is nothing
  // left to wait for, so it counts as stopped.
  if (!emitting) {
    playing = false;
  }
}

void ParticleSystem::Advance(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    return;
  }
  const float dt = seconds * std::max(0.0f, main.simulationSpeed);
  if (emitting) {
    time += dt;
    if (time >= main.duration) {
      if (main.loop && main.duration > 0.0f) {
        // Keeps the overshoot so the cycle stays in step: with a duration of 5, a time of 5.2
        // becomes 0.2.
        time = std::fmod(time, main.duration);
      } else {
        // The last particles left at the end of the cycle.
        const float over = time - main.duration;
        emitting = false;
        time = main.duration;
        // Particles emitted at the cycle's end have already aged by the overshoot: duration 5,
        // time 5.2 and lifetime 1 leave 0.8 s. The system still counts as playing until that runs
        // out.
        lifeLeft = std::max(0.0f, main.startLifetime - over);
        if (lifeLeft <= 0.0f) {
          playing = false;
        }
      }
    }
    return;
  }
  if (lifeLeft > 0.0f) {
    lifeLeft -= dt;
    if (lifeLeft <= 0.0f) {
      lifeLeft = 0.0f;
      playing = false;
    }
  }
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) {
    PlaySelf();
  }
}

void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

} // namespace engine

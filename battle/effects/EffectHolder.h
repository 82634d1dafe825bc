#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Marivel {

enum class InitOnAwake { No, Yes };

// One step of the stage's combo look: particle systems to start, others to stop, timelines to
// play. Steps with the same level index merge into the first one registered, so several scene
// parts can add to one step. A list with a missing entry (never set, or its object gone) is left
// alone by Play and Stop; the other lists still act.
class EffectHolder : public engine::Component {
public:
  using ParticleRef = engine::Ref<engine::ParticleSystem>;
  using TimelineRef = engine::Ref<engine::PlayableDirector>;

  // Set by the scene's builder before the object wakes.
  void SetInitOnAwake(InitOnAwake value) { initOnAwake = value; }
  void SetLevelIndex(int value) { levelIndex = value; }
  void AddParticles(engine::ParticleSystem* system) { particles.emplace_back(system); }
  void AddParticlesToStop(engine::ParticleSystem* system) { particlesToStop.emplace_back(system); }
  void AddTimeline(engine::PlayableDirector* director) { timelines.emplace_back(director); }

  int LevelIndex() const { return levelIndex; }
  const std::vector<ParticleRef>& Particles() const { return particles; }
  const std::vector<ParticleRef>& ParticlesToStop() const { return particlesToStop; }
  const std::vector<TimelineRef>& Timelines() const { return timelines; }

  // Hides its particles and timelines, then registers with the running battle's combo effects
  // manager when there is one.
  void Init();
  // Starts the step and requests the sound "Combo_pop_up".
  void Play();
  // Back to rest: every system stops, timelines stop and hide.
  void Stop();
  // Takes over the other holder's lists and destroys the other holder's object.
  void Merge(EffectHolder& other);

protected:
  void Awake() override;

private:
  InitOnAwake initOnAwake = InitOnAwake::Yes;
  int levelIndex = 0;
  std::vector<ParticleRef> particles;
  std::vector<ParticleRef> particlesToStop;
  std::vector<TimelineRef> timelines;
};

} // namespace Marivel

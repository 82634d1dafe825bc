#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <functional>

namespace engine {

class GameObject;

enum class WithChildren { No, Yes };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle effect as state: whether it emits, whether particles are still alive, and the time in
// its cycle, on scaled time times the simulation speed. Particles are not simulated one by one:
// the last ones emitted live `startLifetime` seconds after emission ends.
//
// Play on a playing system does nothing; on a stopped one it starts emitting from time 0. Stop
// ends emission at once (the system is stopped but stays alive until its particles die); a
// non-looping system ends emission by itself after `duration`. Switching the system (or its
// object) off stops and clears it; switching it on plays it when play-on-awake is set.
class ParticleSystem : public Component {
public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    Color startColor = Color::White();
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
  };

  ParticleSystem();
  ~ParticleSystem() override;

  MainModule& Main() { return main; }
  const MainModule& Main() const { return main; }

  // With children: every particle system on active descendants as well.
  void Play(WithChildren children = WithChildren::Yes);
  void Stop(WithChildren children = WithChildren::Yes,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes the live particles.
  void Clear(WithChildren children = WithChildren::Yes);

  bool IsPlaying() const { return playing; }
  bool IsEmitting() const { return emitting; }
  bool IsStopped() const { return !playing; }
  // Emitting or with particles alive (in a descendant too, when asked).
  bool IsAlive(WithChildren children = WithChildren::Yes) const;
  // Seconds into the current cycle.
  float GetTime() const { return time; }

  // Every live particle system, for what draws them.
  static void VisitAll(const std::function<void(const ParticleSystem&)>& visit);

  // Moves the system on by `seconds` of scaled time; the simulation speed is applied here.
  void Advance(float seconds);
  long long FirstAdvanceFrame() const { return firstAdvanceFrame; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void ClearSelf();
  bool AliveSelf() const { return emitting || lifeLeft > 0.0f; }
  static bool AnyChildAlive(const GameObject& object);

  MainModule main;
  bool playing = false;
  bool emitting = false;
  float time = 0.0f;
  // Seconds the last emitted particles still live once emission has ended.
  float lifeLeft = 0.0f;
  long long firstAdvanceFrame = 0;
};

} // namespace engine

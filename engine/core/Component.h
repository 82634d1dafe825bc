#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// A piece of behaviour on a game object. Life-cycle, in the usual order:
//   Awake     once, the first time the object is active in the hierarchy (inside the call that
//             made it so: Instantiate, AddComponent or SetActive);
//   OnEnable  right after Awake, and on every later change to active-and-enabled;
//   Start     once, before the first Update, never inside the creating call;
//   Update / LateUpdate every frame while active and enabled;
//   OnDisable when it stops being active and enabled (also before destruction);
//   OnDestroy when it is destroyed (at the end of the frame that asked for it).
class Component : public Object {
public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return owner; }
  Transform* transform() const;
  const std::string& GetName() const override;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  bool HasAwoken() const { return awoken; }
  bool HasStarted() const { return started; }

  // Runs the routine at once up to its first wait, then once per frame. All routines of a host
  // stop when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

private:
  friend class GameObject;
  friend class World;

  GameObject* owner = nullptr;
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  // Whether OnEnable ran without a matching OnDisable yet.
  bool live = false;
  bool destroyed = false;
  int worldIndex = -1;
};

} // namespace engine

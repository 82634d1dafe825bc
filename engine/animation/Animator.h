#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Plays a controller's states on scaled time (time scale 0 holds it). Parameters are found by name
// or by StringToHash(name); setting one the controller does not declare, or with the wrong type,
// is logged and ignored. Transitions are checked once a frame after the clock moves, so a trigger
// set now changes the state on the next animation step. Play and the cross-fades act at once.
// A new controller, or switching the animator (or its object) back on, starts over: parameters
// at their defaults, the default state from its beginning.
class Animator : public Component {
public:
  Animator();
  ~Animator() override;

  // A stable 32-bit hash (FNV-1a) of the name.
  static int StringToHash(std::string_view name);

  const std::shared_ptr<AnimatorController>& RuntimeAnimatorController() const { return controller; }
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> value);

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int hash) const;
  bool HasParameter(int hash) const { return FindParameter(hash) != nullptr; }

  // Jumps to the state at `normalizedTime`, ending any cross-fade. An unknown state is logged.
  void Play(std::string_view stateName, float normalizedTime = 0.0f);
  void Play(int stateHash, float normalizedTime = 0.0f);
  // Cross-fades to the state over `normalizedDuration` lengths of the current state.
  void CrossFade(std::string_view stateName, float normalizedDuration);
  void CrossFadeInFixedTime(std::string_view stateName, float seconds);

  // Empty info (hash 0) while no controller plays.
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  // The state a cross-fade goes to; empty info outside a cross-fade.
  AnimatorStateInfo GetNextAnimatorStateInfo() const;
  bool IsInTransition() const { return next != nullptr; }

  // Inverse-kinematics goals, kept as values for the front end's figure.
  void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }

  // Parameters back to the controller's defaults and the default state from its start.
  void Rebind();
  // Moves the animator on by `seconds` (the frame hook passes the scaled delta).
  void Advance(float seconds);
  long long FirstAdvanceFrame() const { return firstAdvanceFrame; }

protected:
  void OnEnable() override;

private:
  struct Parameter {
    int hash = 0;
    const AnimatorControllerParameter* declared = nullptr;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
  };
  struct IKGoal {
    Vector3 position{};
    Quaternion rotation{};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };

  Parameter* FindParameter(int hash);
  const Parameter* FindParameter(int hash) const;
  Parameter* Checked(int hash, AnimatorControllerParameterType type, const char* what);
  const Parameter* Checked(int hash, AnimatorControllerParameterType type, const char* what) const;
  bool ConditionsHold(const AnimatorStateTransition& transition) const;
  void Take(const AnimatorStateTransition& transition);
  void StartFade(const AnimatorState* target, float seconds);
  void EvaluateTransitions();
  AnimatorStateInfo Info(const AnimatorState* state, float stateTime) const;
  // Tells the states' behaviours which states stopped and which started since the last call.
  void Announce();
  IKGoal& Goal(AvatarIKGoal goal) { return ik[static_cast<std::size_t>(goal)]; }
  const IKGoal& Goal(AvatarIKGoal goal) const { return ik[static_cast<std::size_t>(goal)]; }

  std::shared_ptr<AnimatorController> controller;
  std::vector<Parameter> parameters;
  float speed = 1.0f;
  const AnimatorState* current = nullptr;
  float currentTime = 0.0f;
  const AnimatorState* next = nullptr;
  float nextTime = 0.0f;
  float fadeDuration = 0.0f;
  float fadeElapsed = 0.0f;
  long long firstAdvanceFrame = 0;
  std::array<IKGoal, 4> ik{};
  // The states whose behaviours have heard they started (current and next, as last announced).
  std::vector<const AnimatorState*> entered;
  // Counts controller changes, so an announcement stops when a behaviour swaps the controller.
  unsigned rebinds = 0;
};

} // namespace engine

/*
 * Runs every animator from one frame hook. Each animator keeps a current state, an optional next
 * state it is fading to, and a clock for each. Step calls Advance, which announces outside changes
 * to the state behaviours, moves the clocks, finishes a due fade, checks transitions and announces
 * again. Play, the cross-fades and transitions change the same few fields, and Announce finds out
 * what changed by comparing them with the list of states already entered. Behaviours may swap the
 * controller while being told, so the code after each callback checks for that.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/PlaybackRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

PlaybackRegistry<Animator>& Animators() {
  static PlaybackRegistry<Animator> animators;
  return animators;
}

// Hooks are wiring and outlive test resets, so this flag is never reset.
bool hookInstalled = false;

void Step() {
  const float dt = Time::DeltaTime();
  const long long frame = Time::FrameCount();
  Animators().ForEach([&](Animator& animator) {
    // A state started from outside waits until its first advance frame, so it does not lose time
    // to a step it was not yet part of.
    if (animator.IsActiveAndEnabled() && frame >= animator.FirstAdvanceFrame()) {
      animator.Advance(dt);
    }
  });
}

std::string HashText(int hash) { return "Hash " + std::to_string(hash); }

} // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  // Hash 0 marks the empty info, which matches no name at all.
  return shortNameHash != 0 && Animator::StringToHash(stateName) == shortNameHash;
}

Animator::Animator() {
  // The first animator installs the hook for all of them; later ones only join the registry.
  if (!hookInstalled) {
    hookInstalled = true;
    Engine::SetFrameHook(FramePhase::Animation, "engine.animator", [] { Step(); });
  }
  Animators().Add(this);
}

Animator::~Animator() { Animators().Remove(this); }

int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    // The cast to unsigned char gives names with non-ASCII bytes the same hash whether char is
    // signed or not. The multiplication wraps at 32 bits by design.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> value) {
  controller = std::move(value);
  // Rebind has to follow at once: the states and parameter declarations held here point into the
  // old controller, which may just have been freed.
  Rebind();
}

void Animator::Rebind() {
  // The states of the old controller are gone: no exits for them.
  entered.clear();
  // Tells an Announce further up the call stack that its states are no longer valid.
  ++rebinds;
  parameters.clear();
  current = nullptr;
  next = nullptr;
  currentTime = 0.0f;
  nextTime = 0.0f;
  fadeDuration = 0.0f;
  fadeElapsed = 0.0f;
  firstAdvanceFrame = engine::FirstAdvanceFrame();
  if (!controller) {
    return;
  }
  for (const auto& declared : controller->Parameters()) {
    Parameter parameter;
    parameter.hash = StringToHash(declared.name);
    // Points into the controller's own list, so that list must not change while the controller is
    // in use.
    parameter.declared = &declared;
    parameter.floatValue = declared.defaultFloat;
    parameter.intValue = declared.defaultInt;
    parameter.boolValue = declared.defaultBool;
    parameters.push_back(parameter);
  }
  current = controller->DefaultState();
}

// Parameters set while the animator was off are lost here, so set them after switching it on.
void Animator::OnEnable() { Rebind(); }

Animator::Parameter* Animator::FindParameter(int hash) {
  for (auto& parameter : parameters) {
    if (parameter.hash == hash) {
      return &parameter;
    }
  }
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int hash) const {
  return const_cast<Animator*>(this)->FindParameter(hash);
}

// The shared gate of all setters and getters: it returns the parameter only if it exists with the
// wanted type, otherwise logs under the caller's name and returns null. Getters then answer false
// or zero.
Animator::Parameter* Animator::Checked(int hash, AnimatorControllerParameterType type, const char* what) {
  if (!controller) {
    Debug::LogWarning(std::string("Animator.") + what + ": '" + GetName() + "' has no controller");
    return nullptr;
  }
  Parameter* parameter = FindParameter(hash);
  if (parameter == nullptr) {
    Debug::LogWarning(std::string("Animator.") + what + ": parameter '" + HashText(hash) + "' does not exist on '" +
                      GetName() + "'");
    return nullptr;
  }
  if (parameter->declared->type != type) {
    Debug::LogWarning(std::string("Animator.") + what + ": parameter '" + parameter->declared->name +
                      "' has another type on '" + GetName() + "'");
    return nullptr;
  }
  return parameter;
}

const Animator::Parameter* Animator::Checked(int hash, AnimatorControllerParameterType type, const char* what) const {
  return const_cast<Animator*>(this)->Checked(hash, type, what);
}

void Animator::SetTrigger(int hash) {
  if (Parameter* p = Checked(hash, AnimatorControllerParameterType::Trigger, "SetTrigger")) {
    p->boolValue = true;
  }
}

void Animator::ResetTrigger(int hash) {
  if (Parameter* p = Checked(hash, AnimatorControllerParameterType::Trigger, "ResetTrigger")) {
    p->boolValue = false;
  }
}

void Animator::SetBool(int hash, bool value) {
  if (Parameter* p = Checked(hash, AnimatorControllerParameterType::Bool, "SetBool")) {
    p->boolValue = value;
  }
}

bool Animator::GetBool(int hash) const {
  const Parameter* p = Checked(hash, AnimatorControllerParameterType::Bool, "GetBool");
  return p != nullptr && p->boolValue;
}

void Animator::SetFloat(int hash, float value) {
  if (Parameter* p = Checked(hash, AnimatorControllerParameterType::Float, "SetFloat")) {
    p->floatValue = value;
  }
}

float Animator::GetFloat(int hash) const {
  const Parameter* p = Checked(hash, AnimatorControllerParameterType::Float, "GetFloat");
  return p != nullptr ? p->floatValue : 0.0f;
}

void Animator::SetInteger(int hash, int value) {
  if (Parameter* p = Checked(hash, AnimatorControllerParameterType::Int, "SetInteger")) {
    p->intValue = value;
  }
}

int Animator::GetInteger(int hash) const {
  const Parameter* p = Checked(hash, AnimatorControllerParameterType::Int, "GetInteger");
  return p != nullptr ? p->intValue : 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const AnimatorState* state = controller ? controller->FindState(stateName) : nullptr;
  if (state == nullptr) {
    Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found on '" + GetName() +
                      "'");
    return;
  }
  Play(state->nameHash, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
  const AnimatorState* state = controller ? controller->FindState(stateHash) : nullptr;
  if (state == nullptr) {
    Debug::LogWarning("Animator.Play: state '" + HashText(stateHash) + "' could not be found on '" + GetName() + "'");
    return;
  }
  current = state;
  // The start is a share of the state's length: 0.5 in a 2 second state starts at 1 second. NaN
  // and infinity start it at 0.
  currentTime = (std::isfinite(normalizedTime) ? normalizedTime : 0.0f) * state->Length();
  // Drops a running fade without finishing it. Playing the state that is already current only
  // moves its clock; behaviours hear no exit or enter for it.
  next = nullptr;
  firstAdvanceFrame = engine::FirstAdvanceFrame();
}

void Animator::StartFade(const AnimatorState* target, float seconds) {
  // Written as a negated comparison so that NaN, like zero and negative durations, gives a hard
  // cut instead of a fade that never ends.
  if (current == nullptr || !(seconds > 0.0f)) {
    current = target;
    currentTime = 0.0f;
    next = nullptr;
  } else {
    // A fade begun during another replaces its target, while the state being left stays current
    // and keeps its clock.
    next = target;
    nextTime = 0.0f;
    fadeDuration = seconds;
    fadeElapsed = 0.0f;
  }
  firstAdvanceFrame = engine::FirstAdvanceFrame();
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration) {
  const AnimatorState* state = controller ? controller->FindState(stateName) : nullptr;
  if (state == nullptr) {
    Debug::LogWarning("Animator.CrossFade: state '" + std::string(stateName) + "' could not be found on '" + GetName() +
                      "'");
    return;
  }
  // With a current state of 2 seconds, a normalized duration of 0.25 fades for 0.5 seconds.
  // Without a current state it cuts.
  StartFade(state, current != nullptr ? normalizedDuration * current->Length() : 0.0f);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds) {
  const AnimatorState* state = controller ? controller->FindState(stateName) : nullptr;
  if (state == nullptr) {
    Debug::LogWarning("Animator.CrossFadeInFixedTime: state '" + std::string(stateName) + "' could not be found on '" +
                      GetName() + "'");
    return;
  }
  StartFade(state, seconds);
}

AnimatorStateInfo Animator::Info(const AnimatorState* state, float stateTime) const {
  AnimatorStateInfo info;
  if (state == nullptr) {
    return info;
  }
  info.name = state->name;
  info.shortNameHash = state->nameHash;
  info.length = state->Length();
  info.speed = state->speed;
  // Clocks are not wrapped, so this can pass 1: 5 seconds into a 2 second state reads 2.5.
  info.normalizedTime = info.length > 0.0f ? stateTime / info.length : 0.0f;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const { return Info(current, currentTime); }

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const { return Info(next, nextTime); }

// All conditions must hold, and then the exit time if there is one. A transition with neither
// always holds. A condition on an undeclared parameter blocks its transition without a log entry.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
  for (const auto& condition : transition.conditions) {
    const Parameter* p = FindParameter(StringToHash(condition.parameter));
    if (p == nullptr) {
      return false;
    }
    const bool isInt = p->declared->type == AnimatorControllerParameterType::Int;
    const float value = isInt ? static_cast<float>(p->intValue) : p->floatValue;
    bool holds = false;
    switch (condition.mode) {
    case AnimatorConditionMode::If: holds = p->boolValue; break;
    case AnimatorConditionMode::IfNot: holds = !p->boolValue; break;
    case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
    case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
    case AnimatorConditionMode::Equals: holds = value == condition.threshold; break;
    case AnimatorConditionMode::NotEqual: holds = value != condition.threshold; break;
    }
    if (!holds) {
      return false;
    }
  }
  if (transition.hasExitTime && current != nullptr) {
    const float length = current->Length();
    // At 3 seconds of a 4 second state this is 0.75, so an exit time of 0.9 still waits. A state
    // without length counts as played through once.
    const float normalized = length > 0.0f ? currentTime / length : 1.0f;
    if (normalized < transition.exitTime) {
      return false;
    }
  }
  return true;
}

void Animator::Take(const AnimatorStateTransition& transition) {
  // Triggers are used up only by the transition taken, so one that matched nothing stays set for
  // later steps.
  for (const auto& condition : transition.conditions) {
    Parameter* p = FindParameter(StringToHash(condition.parameter));
    if (p != nullptr && p->declared->type == AnimatorControllerParameterType::Trigger) {
      p->boolValue = false;
    }
  }
  StartFade(controller->FindState(transition.destination), transition.duration);
  // A transition taken by the frame step already belongs to this frame's time.
  firstAdvanceFrame = Time::FrameCount();
}

void Animator::EvaluateTransitions() {
  // Nothing is checked during a fade; a trigger set meanwhile stays set until the fade is over.
  if (!controller || current == nullptr || next != nullptr) {
    return;
  }
  // Transitions from any state go before the current state's own, and within each list the first
  // that holds wins.
  for (const auto& transition : controller->AnyStateTransitions()) {
    if (ConditionsHold(transition)) {
      Take(transition);
      return;
    }
  }
  for (const auto& transition : current->transitions) {
    if (ConditionsHold(transition)) {
      Take(transition);
      return;
    }
  }
}

void Animator::Announce() {
  const unsigned startedWith = rebinds;
  // A copy, because the loop below removes states from the original list.
  const std::vector<const AnimatorState*> before = entered;
  for (const AnimatorState* state : before) {
    if (state == current || state == next) {
      continue;
    }
    // Removed before the callbacks run, so a nested announcement cannot report the same exit
    // twice.
    std::erase(entered, state);
    // The exit is reported at the state's full length, so a state with a length shows a normalized
    // time of 1 even if it was cut short.
    const AnimatorStateInfo info = Info(state, state->Length());
    for (const auto& behaviour : state->behaviours) {
      behaviour->OnStateExit(*this, info);
      // After a rebind this state may no longer exist, so the loop must not touch it again.
      if (rebinds != startedWith) {
        return;
      }
    }
  }
  for (const AnimatorState* state : {current, next}) {
    // A state that is both current and next is entered once, since the first pass has already
    // listed it.
    if (state == nullptr || std::find(entered.begin(), entered.end(), state) != entered.end()) {
      continue;
    }
    entered.push_back(state);
    const AnimatorStateInfo info = Info(state, state == current ? currentTime : nextTime);
    for (const auto& behaviour : state->behaviours) {
      behaviour->OnStateEnter(*this, info);
      if (rebinds != startedWith) {
        return;
      }
    }
  }
}

void Animator::Advance(float seconds) {
  // A NaN or infinite step would spoil the clocks for good, so it is ignored.
  if (!controller || current == nullptr || !std::isfinite(seconds)) {
    return;
  }
  // What changed since the last step (a Play, a new controller, the first step) is told first.
  Announce();
  // A behaviour told just above may have removed the controller.
  if (!controller || current == nullptr) {
    return;
  }
  // With speed 2, a step of 0.1 gives 0.2. A state of speed 0.5 then moves by 0.1, but the fade by
  // the full 0.2, since state speeds do not affect it.
  const float dt = seconds * speed;
  currentTime += dt * current->speed;
  if (next != nullptr) {
    nextTime += dt * next->speed;
    fadeElapsed += dt;
    if (fadeElapsed >= fadeDuration) {
      current = next;
      // The new state keeps the time it gained while fading in, so it does not jump back to its
      // start.
      currentTime = nextTime;
      next = nullptr;
    }
  }
  // Runs after the fade has been closed, so a waiting trigger can act in the very step that ends
  // it.
  EvaluateTransitions();
  // Tells the behaviours about this step's own changes now rather than one step late.
  Announce();
}

} // namespace engine

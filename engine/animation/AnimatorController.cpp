/*
 * Builds a state machine as data by appending to plain containers and refusing entries that would
 * not resolve. States have to be added before the transitions, behaviours or start state that name
 * them, because each of those looks the name up at once and logs an error when it is not there.
 * The private lookup returns a state to modify, while the public ones hand out read-only pointers
 * into the same deque, or null when nothing matches.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

AnimatorController::AnimatorController(std::string name) : controllerName(std::move(name)) {}

// Keeps the first declaration of a name: a second one is logged and dropped, even if its type or
// default differs.
void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
  for (const auto& existing : parameters) {
    if (existing.name == parameter.name) {
      Debug::LogError("AnimatorController '" + controllerName + "': parameter '" + parameter.name +
                      "' is declared twice");
      return;
    }
  }
  parameters.push_back(std::move(parameter));
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter parameter;
  parameter.name = std::move(name);
  parameter.type = type;
  AddParameter(std::move(parameter));
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
  if (AnimatorState* existing = FindMutable(name)) {
    Debug::LogError("AnimatorController '" + controllerName + "': state '" + name + "' is declared twice");
    return *existing;
  }
  // Each clip is listed once, compared by pointer, so two states sharing a clip add one entry; a
  // null clip is left out.
  if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) {
    clips.push_back(clip);
  }
  AnimatorState state;
  // Hashed before the name is moved from on the next line; the lookup by hash compares against
  // this value.
  state.nameHash = Animator::StringToHash(name);
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.speed = speed;
  states.push_back(std::move(state));
  // Only the first state gets here with -1, so index 0 is right; later states leave the start
  // state alone.
  if (defaultState < 0) {
    defaultState = 0;
  }
  return states.back();
}

bool AnimatorController::AddTransition(std::string_view from, AnimatorStateTransition transition) {
  AnimatorState* source = FindMutable(from);
  // Both ends are checked before anything is stored, so a refused transition leaves the source
  // state unchanged.
  if (source == nullptr || FindState(transition.destination) == nullptr) {
    Debug::LogError("AnimatorController '" + controllerName + "': transition " + std::string(from) + " -> " +
                    transition.destination + " names an unknown state");
    return false;
  }
  source->transitions.push_back(std::move(transition));
  return true;
}

bool AnimatorController::AddAnyStateTransition(AnimatorStateTransition transition) {
  if (FindState(transition.destination) == nullptr) {
    Debug::LogError("AnimatorController '" + controllerName + "': transition to unknown state '" +
                    transition.destination + "'");
    return false;
  }
  anyState.push_back(std::move(transition));
  return true;
}

// An unknown name leaves the earlier start state in place.
bool AnimatorController::SetDefaultState(std::string_view name) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) {
      defaultState = static_cast<int>(i);
      return true;
    }
  }
  Debug::LogError("AnimatorController '" + controllerName + "': no state '" + std::string(name) + "' to start in");
  return false;
}

bool AnimatorController::AddStateMachineBehaviour(std::string_view state,
                                                  std::shared_ptr<StateMachineBehaviour> behaviour) {
  AnimatorState* target = FindMutable(state);
  if (target == nullptr || behaviour == nullptr) {
    Debug::LogError("AnimatorController '" + controllerName + "': no state '" + std::string(state) +
                    "' (or no behaviour) to add a behaviour to");
    return false;
  }
  target->behaviours.push_back(std::move(behaviour));
  return true;
}

// Null until a state has been added.
const AnimatorState* AnimatorController::DefaultState() const {
  return defaultState >= 0 ? &states[static_cast<std::size_t>(defaultState)] : nullptr;
}

AnimatorState* AnimatorController::FindMutable(std::string_view name) {
  for (auto& state : states) {
    if (state.name == name) {
      return &state;
    }
  }
  return nullptr;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const auto& state : states) {
    if (state.name == name) {
      return &state;
    }
  }
  return nullptr;
}

const AnimatorState* AnimatorController::FindState(int nameHash) const {
  for (const auto& state : states) {
    if (state.nameHash == nameHash) {
      return &state;
    }
  }
  return nullptr;
}

} // namespace engine

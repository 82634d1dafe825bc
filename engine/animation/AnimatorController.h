#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A state machine as data: parameters, states (each playing one clip), transitions from a state
// or from any state, and the state it starts in (the first one added unless set). Build it
// completely before handing it to an Animator; animators share it and never change it.
class AnimatorController {
public:
  explicit AnimatorController(std::string name = {});

  const std::string& Name() const { return controllerName; }

  void AddParameter(AnimatorControllerParameter parameter);
  void AddParameter(std::string name, AnimatorControllerParameterType type);
  const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters; }

  // A state playing `clip` (may be null). A second state of the same name is refused and logged;
  // the existing one is returned.
  AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);
  // Transitions naming an unknown state are refused and logged.
  bool AddTransition(std::string_view from, AnimatorStateTransition transition);
  bool AddAnyStateTransition(AnimatorStateTransition transition);
  bool SetDefaultState(std::string_view name);
  // Adds a behaviour to a state; an unknown state (or no behaviour) is refused and logged.
  bool AddStateMachineBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour);

  const AnimatorState* DefaultState() const;
  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorState* FindState(int nameHash) const;
  const std::vector<AnimatorStateTransition>& AnyStateTransitions() const { return anyState; }

  // Every distinct clip its states play, in the order the states were added.
  const std::vector<std::shared_ptr<AnimationClip>>& AnimationClips() const { return clips; }

private:
  AnimatorState* FindMutable(std::string_view name);

  std::string controllerName;
  std::vector<AnimatorControllerParameter> parameters;
  // A deque keeps state addresses stable while states are added.
  std::deque<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyState;
  std::vector<std::shared_ptr<AnimationClip>> clips;
  int defaultState = -1;
};

} // namespace engine

#pragma once

// Ahead of Event.h, which uses std::shared_ptr without including <memory> itself.
#include <memory>

#include "engine/core/Debug.h"
#include "foundation/common/EnumNames.h"
#include "foundation/common/Event.h"
#include "foundation/common/IDisposable.h"
#include "foundation/fsm/IFiniteStateMachine.h"
#include "foundation/fsm/IState.h"
#include "foundation/fsm/TransitionRules.h"

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Common::FSM {

// A state machine over an enumeration: rules decide which transitions may happen, and each
// state's executors run their enter step when it is entered. The new state is set before any
// executor runs, so an executor may Fire the next state from inside its enter step and a whole
// chain of states can run within one Fire. Main thread only; nested Fire is supported,
// concurrent ones are not. Executor exceptions reach the caller of Fire.
template <typename TStatesType, typename TStateExecutor = IState>
class BaseFSM : public IFiniteStateMachine<TStatesType, TStateExecutor>, public Common::IDisposable {
public:
  using typename IFiniteStateMachine<TStatesType, TStateExecutor>::StateChangedHandler;

  explicit BaseFSM(TransitionRules<TStatesType> rules) : transitionRules(std::move(rules)) {}
  BaseFSM(TransitionRules<TStatesType> rules, TStatesType startState)
      : currentState(startState), transitionRules(std::move(rules)) {}

  int AddStateChanged(StateChangedHandler handler) override { return StateChanged.Add(std::move(handler)); }
  void RemoveStateChanged(int handlerId) override { StateChanged.Remove(handlerId); }

  // Appends the executor to the state's list; the order of calls is the order they run in.
  void AddListener(std::shared_ptr<TStateExecutor> stateExecutor, TStatesType state) override {
    auto& list = executors[state];
    if (list == nullptr) {
      list = std::make_shared<ExecutorList>();
    }
    list->push_back(std::move(stateExecutor));
  }

  bool CanFire(TStatesType state) const override {
    for (const auto& rule : transitionRules.Rules()) {
      if (rule.From() == currentState && rule.To() == state) {
        return true;
      }
    }
    return false;
  }

  // Refused with an error log when no rule allows it; otherwise the old state's exit steps, then
  // the new state's enter steps, each followed by StateChanged.
  void Fire(TStatesType state) override {
    if (!CanFire(state)) {
      engine::Debug::LogError("FSM can't fire to state: " + Common::EnumName(state) + " from " +
                              Common::EnumName(currentState) + " state");
      return;
    }
    const TStatesType oldState = currentState;
    currentState = state;
    lastState = oldState;

    // Lists are held by shared pointer: an executor may add executors or dispose the machine
    // while its list is being walked, as the lists it started with stay valid.
    if (const auto exitList = ListOf(oldState)) {
      for (std::size_t i = 0; i < exitList->size(); ++i) {
        if (const auto executor = (*exitList)[i]) {
          executor->OnExitState();
        }
      }
    }
    if (const auto enterList = ListOf(currentState)) {
      for (std::size_t i = 0; i < enterList->size(); ++i) {
        if (const auto executor = (*enterList)[i]) {
          executor->OnEnterState();
          StateChanged.Invoke(executor);
        }
      }
    }
  }

  // Forgets every executor; states, rules and StateChanged stay.
  void Dispose() override { executors.clear(); }

  TStatesType CurrentState() const { return currentState; }
  TStatesType LastState() const { return lastState; }

private:
  using ExecutorList = std::vector<std::shared_ptr<TStateExecutor>>;

  std::shared_ptr<ExecutorList> ListOf(TStatesType state) const {
    const auto found = executors.find(state);
    return found == executors.end() ? nullptr : found->second;
  }

  Common::Event<std::shared_ptr<TStateExecutor>> StateChanged;
  TStatesType currentState{};
  TStatesType lastState{};
  std::map<TStatesType, std::shared_ptr<ExecutorList>> executors;
  TransitionRules<TStatesType> transitionRules;
};

} // namespace Common::FSM

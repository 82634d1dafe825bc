#pragma once

namespace Common::FSM {

// One step of a state machine: OnEnterState does the state's work (and usually fires the next
// state, at once or from a callback); most states leave OnExitState empty.
class IState {
public:
  virtual ~IState() = default;
  virtual void OnEnterState() = 0;
  virtual void OnExitState() = 0;
};

} // namespace Common::FSM

#pragma once

#include <functional>
#include <memory>

namespace Common::FSM {

template <typename TStatesType, typename TStateExecutor>
class IFiniteStateMachine {
public:
  using StateChangedHandler = std::function<void(std::shared_ptr<TStateExecutor>)>;

  virtual ~IFiniteStateMachine() = default;

  // StateChanged: raised after each executor's enter step, with that executor. Returns an id
  // for RemoveStateChanged.
  virtual int AddStateChanged(StateChangedHandler handler) = 0;
  virtual void RemoveStateChanged(int handlerId) = 0;
  virtual void AddListener(std::shared_ptr<TStateExecutor> stateExecutor, TStatesType state) = 0;
  virtual bool CanFire(TStatesType state) const = 0;
  virtual void Fire(TStatesType state) = 0;
};

} // namespace Common::FSM

#pragma once

#include "foundation/fsm/FSMRule.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace Common::FSM {

// The allowed transitions of a machine, fixed when it is made.
template <typename TStatesType>
class TransitionRules {
public:
  TransitionRules() = default;
  explicit TransitionRules(std::vector<FSMRule<TStatesType>> rules) : rules(std::move(rules)) {}
  TransitionRules(std::initializer_list<FSMRule<TStatesType>> rules) : rules(rules) {}

  const std::vector<FSMRule<TStatesType>>& Rules() const { return rules; }

private:
  std::vector<FSMRule<TStatesType>> rules;
};

} // namespace Common::FSM

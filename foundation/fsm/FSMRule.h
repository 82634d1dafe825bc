/*
 * Holds a pair of states; BaseFSM::CanFire matches From with the current state and To with the
 * requested one.
 */
#pragma once

namespace Common::FSM {

// One allowed transition.
template <typename TStatesType>
class FSMRule {
public:
  FSMRule(TStatesType from, TStatesType to) : from(from), to(to) {}

  TStatesType From() const { return from; }
  TStatesType To() const { return to; }

private:
  TStatesType from{};
  TStatesType to{};
};

} // namespace Common::FSM

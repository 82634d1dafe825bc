/*
 * Takes a battle apart through a one-step state machine: StartWork fires the step,
 * ManagersDeinstallState does the work, and OnManagersDeinstalled then disposes the audio request
 * channel.
 */
#include "battle/installer/BattleDeinstaller.h"

#include "battle/installer/ManagersDeinstallState.h"
#include "foundation/events/EventHolder.h"
#include "foundation/music/AudioPlayerEvents.h"

namespace Marivel {

BattleDeinstaller::BattleDeinstaller()
    : fsm(Common::FSM::TransitionRules<BattleDeinstallerStates>{
          {BattleDeinstallerStates::None, BattleDeinstallerStates::DeinstallManagersState}}) {
  // Registered in the constructor, so the step has its listener before StartWork can fire.
  fsm.AddListener(std::make_shared<ManagersDeinstallState>(*this), BattleDeinstallerStates::DeinstallManagersState);
}

BattleDeinstaller::~BattleDeinstaller() { Dispose(); }

void BattleDeinstaller::StartWork() { fsm.Fire(BattleDeinstallerStates::DeinstallManagersState); }

void BattleDeinstaller::OnManagersDeinstalled() {
  Common::EventsSystem::EventHolder<AudioPlayerEvents>::Dispatcher().Dispose();
}

// Runs again from the destructor after an explicit call.
void BattleDeinstaller::Dispose() { fsm.Dispose(); }

void BattleDeinstaller::Run() {
  BattleDeinstaller deinstaller;
  // The destructor disposes the machine also when a step throws.
  deinstaller.StartWork();
}

} // namespace Marivel

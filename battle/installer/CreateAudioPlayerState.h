#pragma once

#include "battle/installer/IBattleInstaller.h"
#include "foundation/fsm/IState.h"

#include <memory>

namespace Marivel {

// Step 1: the battle music player over the scene's audio source.
class CreateAudioPlayerState final : public Common::FSM::IState {
public:
  explicit CreateAudioPlayerState(IBattleInstaller& installer) : installer(installer) {}
  void OnEnterState() override;
  void OnExitState() override {}

private:
  IBattleInstaller& installer;
};

} // namespace Marivel

#pragma once

#include "battle/installer/IBattleInstaller.h"
#include "engine/core/LifeToken.h"
#include "foundation/fsm/IState.h"

#include <memory>

namespace Marivel {

// Step 2: the level's QTE file, then the event dispatcher over its events.
class QTEInstallState final : public Common::FSM::IState {
public:
  explicit QTEInstallState(IBattleInstaller& installer) : installer(installer) {}
  void OnEnterState() override;
  void OnExitState() override {}
  void Retry() { OnEnterState(); }

private:
  IBattleInstaller& installer;
  // Answers of a download that arrive after the battle scene is gone are ignored.
  engine::LifeToken life;
};

} // namespace Marivel

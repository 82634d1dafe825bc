#pragma once

#include "battle/installer/BattleDeinstallerStates.h"
#include "battle/installer/IBattleDeinstaller.h"
#include "foundation/common/IDisposable.h"
#include "foundation/fsm/BaseFSM.h"

#include <memory>

namespace Marivel {

// Leaves a battle: disposes and unregisters the battle's services (music player, HUD, combo,
// combo effects, Showtime, dance HP, camera, battle manager, in that order), then ends the
// battle music's request channel. The HUD's end-battle action makes one, runs StartWork and
// disposes it (also when a step throws). Running it again on an empty registry removes nothing.
class BattleDeinstaller final : public IBattleDeinstaller, public Common::IDisposable {
public:
  BattleDeinstaller();
  ~BattleDeinstaller() override;
  BattleDeinstaller(const BattleDeinstaller&) = delete;
  BattleDeinstaller& operator=(const BattleDeinstaller&) = delete;

  void StartWork() override;
  void OnManagersDeinstalled() override;
  void Dispose() override;

  // Makes one, runs it and disposes it.
  static void Run();

private:
  Common::FSM::BaseFSM<BattleDeinstallerStates> fsm;
};

} // namespace Marivel

#pragma once

#include "battle/dispatch/IEventView.h"
#include "progression/levels/GameLevel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Marivel {

// What the battle's screens (the HUD, the result screen, the level intro) ask of the running
// battle. The game composition fills it in the battle's ports (BattlePorts::RunningBattle); when
// the port is empty the screens log where the battle would otherwise stall and answer with a sane
// value, so the HUD works without a battle.
class IRunningBattle {
public:
  virtual ~IRunningBattle() = default;

  // The level intro hid: the registered battle manager starts the battle.
  virtual void OnBattleStarted() = 0;
  // The result screen ended: the registered battle manager checks for a level up.
  virtual void CheckForLevelUp() = 0;
  // Disposes the registered battle manager, when one is registered.
  virtual void DisposeBattleManager() = 0;
  // The running battle's level; null outside a battle.
  virtual std::shared_ptr<const GameLevel> StageInfo() = 0;
  // The marker views held by the running battle's event controllers, skipping those without one.
  virtual std::vector<IEventView*> LiveEventViews() = 0;
  // Pauses the music and freezes game time (nothing when already frozen).
  virtual void Pause() = 0;
  // Restores the stored time scale and the music.
  virtual void Unpause() = 0;
  // Makes the battle tear-down, runs it and disposes it.
  virtual void DeinstallBattle() = 0;
  virtual bool IsHpRestorationSequenceActive() = 0;
  // Asks the backend to start a story level; `done` gets whether it may start and whether the
  // refusal was for lack of energy. Called back exactly once, also on failure (refused).
  virtual void StartStoryLevel(int levelId, std::function<void(bool canStart, bool notEnoughEnergy)> done) = 0;
};

} // namespace Marivel

#pragma once

#include "battle/dispatch/IEventView.h"
#include "progression/levels/GameLevel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Marivel::GUI {

// What the battle HUD calls on the running battle: the registered battle manager and the battle
// tear-down. The battle composition fills the links when it builds the battle; an empty link is
// skipped (logged where the battle would otherwise stall), so the HUD works without a battle.
class BattleHudLinks {
public:
  struct Links {
    // BattleManager::OnBattleStarted on the registered battle manager (the level intro hid).
    std::function<void()> OnBattleStarted;
    // BattleManager::CheckForLevelUp on the registered battle manager (the result screen ended).
    std::function<void()> CheckForLevelUp;
    // Disposes the registered battle manager, when one is registered.
    std::function<void()> DisposeBattleManager;
    // The running battle's level (BattleManager::StageInfo); null outside a battle.
    std::function<std::shared_ptr<const GameLevel>()> StageInfo;
    // The marker views held by the running battle's event controllers, skipping those without one.
    std::function<std::vector<IEventView*>()> LiveEventViews;
    // BattleManager::Unpause: restores the stored time scale and the music.
    std::function<void()> Unpause;
    // Makes the battle tear-down (BattleDeinstaller), runs its StartWork and disposes it.
    std::function<void()> DeinstallBattle;
    // BattleManager::Pause: pauses the music and freezes game time (nothing when already frozen).
    std::function<void()> Pause;
    // BattleManager::IsHpRestorationSequenceActive.
    std::function<bool()> IsHpRestorationSequenceActive;
    // Asks the backend to start a story level; `done` gets whether it may start and whether the
    // refusal was for lack of energy. Called back exactly once, also on failure (refused).
    std::function<void(int levelId, std::function<void(bool canStart, bool notEnoughEnergy)> done)> StartStoryLevel;
  };

  BattleHudLinks() = delete;

  static Links& Get();
  static void Set(Links links);
};

} // namespace Marivel::GUI

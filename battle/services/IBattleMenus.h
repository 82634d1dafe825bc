#pragma once

#include "battle/manager/BattleDialogs.h"

#include <functional>
#include <memory>
#include <vector>

namespace Marivel {

// What a battle asks of the menus: the rewards popup, the level-up dialog and the market. The
// menus' side is filled in by the game composition. Each member answers "nothing there" by
// default (null, false, -1), and the battle then goes on as if the dialog had closed.
class IBattleMenus {
public:
  virtual ~IBattleMenus() = default;

  // Null when no popup could be opened.
  virtual std::shared_ptr<IPostMatchRewardsPopup>
  OpenPostMatchRewardsPopup(const std::vector<CardRewardData>& /*cards*/) {
    return nullptr;
  }
  // The level-up dialog is held back while the rewards popup animates.
  virtual void SetLevelUpDialogSuppressed(bool /*suppressed*/) {}
  // The experience level the dialog has shown last; -1 when it never showed.
  virtual int LevelUpDialogLastShowLevel() const { return -1; }
  // Runs `action` once when the level-up dialog hides next; false when there is no dialog.
  virtual bool OnLevelUpDialogHiddenOnce(std::function<void()> /*action*/) { return false; }
  // Opens the market popup without its home button; `onBackButton` runs when its back button is
  // pressed. False when no market can open.
  virtual bool OpenMarketPopup(std::function<void()> /*onBackButton*/) { return false; }
};

} // namespace Marivel

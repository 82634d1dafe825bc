#pragma once

#include "battle/services/IBattleUIManager.h"
#include "battle/stats/BattleStatsInfo.h"

#include <cstdint>
#include <string>

namespace Marivel {

class DanceHPManager;

// What the out-of-HP sequence needs of its battle. The battle manager implements it.
class IDanceHPDepletedHost {
public:
  virtual ~IDanceHPDepletedHost() = default;

  // True for the local player (ordinal, ignoring case).
  virtual bool IsLocalPlayer(const std::string& playerId) const = 0;
  // The local player's statistics; null when there are none.
  virtual BattleStatsInfo* LocalPlayerStats() = 0;
  virtual DanceHPManager* HPManager() = 0;
  // The HUD; null when the scene has none.
  virtual IBattleUIManager* BattleUI() = 0;

  // The battle music at once, without fading.
  virtual void PauseMusicImmediate() = 0;
  virtual void PlayMusicImmediate() = 0;

  // The battle manager's IsHpRestorationSequenceActive flag.
  virtual void SetHpRestorationSequenceActive(bool active) = 0;
  // One restoration bought: the restoration counter grows by 1, the spent counter by `spent`.
  virtual void AddHPRestoration(std::uint32_t spent) = 0;
  // Giving up, before the dialogs close and the HUD leaves: the local player's statistics are
  // reset, every live event controller is unsubscribed, hidden and disposed, and the battle stops
  // listening to the dispatcher, which stops dispatching.
  virtual void StopDanceForGiveUp() = 0;
};

} // namespace Marivel

#pragma once

#include "battle/stats/BattleStatsInfo.h"

namespace Marivel {

// The one way the battle rules tell the screen what a dispatched event or a rated hit did: the
// break banner, the slot row's combo look, the dance-HP bar and the score counters. The HUD
// implements it; the rules (and the dance-HP manager for the bar) call it and never reach the HUD
// otherwise. The marker shows its own result effect, the combo counter goes through the displayer
// and the hit sound through the sound bus, as before.
class IBattleFeedback {
public:
  virtual ~IBattleFeedback() = default;

  virtual void ShowBreakAnnouncement(int count) = 0;
  virtual void UpdateQTESlots(int comboLevel) = 0;
  virtual void ShowDanceHPView(BattleStatsInfo& stat) = 0;
  virtual void ShowScoreView(BattleStatsInfo& stat) = 0;
};

} // namespace Marivel

#pragma once

#include "battle/stats/BattleStatsInfo.h"

#include <string>

namespace Marivel::GUI {

// One multiplayer score row, made from the row template by the HUD's row spawner. The score rows
// implement it.
class IScoreRowView {
public:
  virtual ~IScoreRowView() = default;
  // Shows the statistics of one player (the row's player from then on).
  virtual void Show(BattleStatsInfo* const& stat) = 0;
  // The statistics shown, null before the first Show.
  virtual BattleStatsInfo* Stat() const = 0;
  // The backend id of the row's player; empty before the first Show.
  virtual std::string PlayerId() const = 0;
  // The look of the place (0 = first).
  virtual void SetupVisuals(int place) = 0;
};

} // namespace Marivel::GUI

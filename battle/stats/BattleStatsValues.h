#pragma once

#include <string>

namespace Marivel {

// A dancer's totals as another client reports them (the match protocol's battle stats, read).
struct BattleStatsValues {
  std::string PlayerId;
  float Score = 0.0f;
  int MaxCombo = 0;
  int MissesCount = 0;
  int BadsCount = 0;
  int GoodCount = 0;
  int GreatCount = 0;
  int PerfectCount = 0;
};

} // namespace Marivel

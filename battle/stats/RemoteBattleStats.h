#pragma once

#include <string>

namespace Marivel {

// A remote player's totals as the match protocol delivers them.
struct RemoteBattleStats {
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

#pragma once

#include "battle/stats/BattleStats.h"

#include <memory>

namespace Marivel::GUI {

// The score bar with its letter dividers; the score widgets implement it.
class IScoreProgressView {
public:
  virtual ~IScoreProgressView() = default;
  virtual void Show(const std::shared_ptr<BattleStats>& stats) = 0;
  virtual void Hide() = 0;
};

} // namespace Marivel::GUI

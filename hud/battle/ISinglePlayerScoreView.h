#pragma once

namespace Marivel::GUI {

// The single-player score counter; the score widgets implement it.
class ISinglePlayerScoreView {
public:
  virtual ~ISinglePlayerScoreView() = default;
  virtual void SetScore(int score) = 0;
};

} // namespace Marivel::GUI

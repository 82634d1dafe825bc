#pragma once

#include "foundation/tables/RatingLetters.h"

namespace Marivel::GUI {

class IScoreRowView;

// The end-of-match animations of the result flow; the result screens implement it.
class IPostMatchAnimations {
public:
  virtual ~IPostMatchAnimations() = default;
  // Single player: moves the end-of-match elements for the letter reached.
  virtual void Play(RatingLetters letter) = 0;
  // Multiplayer: the row of the place played leaves its slot.
  virtual void PlayMultiplayer(IScoreRowView& row) = 0;
};

} // namespace Marivel::GUI

/*
 * Writes the score into a label held by reference, so a missing or destroyed label is simply
 * skipped.
 */
#include "hud/widgets/SinglePlayerScoreView.h"

#include <string>

namespace Marivel::GUI {

void SinglePlayerScoreView::SetScoreText(engine::Text* text) {
  scoreText = text;
  if (text != nullptr) {
    text->SetText("");
  }
}

void SinglePlayerScoreView::SetScore(int score) {
  if (engine::Text* text = scoreText.Get()) {
    text->SetText(std::to_string(score));
  }
}

} // namespace Marivel::GUI

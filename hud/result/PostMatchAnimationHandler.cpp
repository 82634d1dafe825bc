/*
 * Starts the animations that follow a match: one Play runs through the single-player steps and
 * pulses the letter, the other sends a given row off with the first multiplayer step.
 */
#include "hud/result/PostMatchAnimationHandler.h"

#include "engine/core/Debug.h"

namespace Marivel::GUI {

void PostMatchAnimationHandler::Play(RatingLetters letter) {
  for (const UIAnimationData& step : singlePlayerAnimations) {
    step.Move();
  }
  if (ScoreProgressView* view = scoreProgressView.Get()) {
    view->PlayLetterPulsationSequence(letter, topLetterScale, letterScaleLoopDuration);
  }
}

void PostMatchAnimationHandler::Play(engine::RectTransform* rect) {
  if (multiPlayerAnimations.empty() || rect == nullptr) {
    engine::Debug::LogWarning("PostMatchAnimationHandler: no multiplayer step or no row to move", this);
    return;
  }
  // A reference, so the stored step itself is pointed at the row before it moves, and it keeps
  // that row afterwards.
  UIAnimationData& step = multiPlayerAnimations.front();
  step.SetObjectToMove(rect);
  step.Move();
}

} // namespace Marivel::GUI

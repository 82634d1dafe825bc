#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tables/RatingLetters.h"
#include "hud/result/UIAnimationData.h"
#include "hud/widgets/ScoreProgressView.h"

#include <vector>

namespace Marivel::GUI {

// The HUD's post-match animations: in single player the end-of-match elements travel to their
// places and the letter reached pulses on the score bar; in multiplayer the row of the local
// player's place leaves its slot.
class PostMatchAnimationHandler : public engine::Component {
public:
  float topLetterScale = 1.4f;
  float letterScaleLoopDuration = 1.2f;
  std::vector<UIAnimationData> singlePlayerAnimations;
  std::vector<UIAnimationData> multiPlayerAnimations;

  void SetScoreProgressView(ScoreProgressView* view) { scoreProgressView = view; }

  // Every single-player step, then the pulse of the letter's divider.
  void Play(RatingLetters letter);
  // The first multiplayer step, moving `rect`; nothing without a step or a rectangle.
  void Play(engine::RectTransform* rect);

private:
  engine::Ref<ScoreProgressView> scoreProgressView;
};

} // namespace Marivel::GUI

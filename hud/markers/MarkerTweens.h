#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/Tweener.h"

namespace Marivel::GUI::QTEMarkers {

// The fades the marker views use, each with the faded component as its target so that
// Tweens::Kill(component) stops it and it ends silently when the component is destroyed.
class MarkerTweens {
public:
  MarkerTweens() = delete;

  static platform::tween::TweenerPtr<float> Fade(engine::Graphic* graphic, float alpha, float seconds);
  static platform::tween::TweenerPtr<float> Fade(engine::CanvasGroup* group, float alpha, float seconds);
  static void SetAlpha(engine::Graphic* graphic, float alpha);
};

} // namespace Marivel::GUI::QTEMarkers

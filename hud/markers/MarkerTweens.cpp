/*
 * Builds the alpha tweens of the marker views and offers a direct alpha write. Both Fade overloads
 * read the current alpha from the component and write each step back through an engine::Ref, so a
 * tween that outlives its component reads 0 and writes nothing.
 */
#include "hud/markers/MarkerTweens.h"

#include "platform/tween/Tweens.h"

namespace Marivel::GUI::QTEMarkers {

using platform::tween::TweenerPtr;
using platform::tween::Tweens;

TweenerPtr<float> MarkerTweens::Fade(engine::Graphic* graphic, float alpha, float seconds) {
  engine::Ref<engine::Graphic> ref(graphic);
  auto tween = Tweens::To<float>([ref] { return ref ? ref->GetColor().a : 0.0f; },
                                 [ref](float value) {
                                   if (ref) {
                                     // Only alpha is replaced, on the colour the graphic has at
                                     // this step, so a tint changed while the fade runs is kept.
                                     ref->SetColor(ref->GetColor().WithAlpha(value));
                                   }
                                 },
                                 alpha, seconds);
  tween->SetTarget(graphic);
  return tween;
}

TweenerPtr<float> MarkerTweens::Fade(engine::CanvasGroup* group, float alpha, float seconds) {
  engine::Ref<engine::CanvasGroup> ref(group);
  auto tween = Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                 [ref](float value) {
                                   if (ref) {
                                     ref->SetAlpha(value);
                                   }
                                 },
                                 alpha, seconds);
  tween->SetTarget(group);
  return tween;
}

void MarkerTweens::SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic != nullptr) {
    graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
  }
}

} // namespace Marivel::GUI::QTEMarkers

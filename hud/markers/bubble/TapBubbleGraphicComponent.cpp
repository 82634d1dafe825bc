/*
 * Reports the score at the moment of the press and gives the base class the tap's effect and
 * sprites.
 */
#include "hud/markers/bubble/TapBubbleGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Bubble {

void TapBubbleGraphicComponent::OnPointerDown(const TapData&) { Report(GetScore()); }

void TapBubbleGraphicComponent::CreateEffect() {
  if (feedbackView) {
    feedbackView->Init(EffectType::Tap, QTEType::Bubble);
  }
}

void TapBubbleGraphicComponent::CreateAppearance() {
  // Without loaded sprites the images stay as they are.
  if (!markerSprites.has_value()) {
    return;
  }
  ApplySprite(icon.Get(), markerSprites->Tap());
  ApplySprite(frame.Get(), markerSprites->TapFrame());
  ApplySprite(abilityIcon.Get(), markerSprites->Ability());
}

} // namespace Marivel::GUI::QTEMarkers::Bubble

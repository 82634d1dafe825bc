/*
 * Adds a second icon and a particle bridge to the Waterfall marker. The shared double-marker base
 * does the showing, hiding and resetting, and the overrides here run the bridge's particles
 * alongside it.
 */
#include "hud/markers/waterfall/DoubleLineGraphicComponent.h"

#include "hud/markers/MarkerCanvas.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI::QTEMarkers::Line {

void DoubleLineGraphicComponent::SetOtherParts(const OtherParts& parts) {
  SlotDoubleMarker::SetOtherParts(parts);
  bridgeGraphic = parts.bridgeGraphic;
}

// Needs a target. Places 0.25 and 0.75 across a canvas 1000 wide give an x offset of 0.5 × 1000 =
// 500.
engine::Vector3 DoubleLineGraphicComponent::SecondOffset() const {
  const engine::Vector2 canvas = MarkerCanvas::ScreenSize();
  return {(target->PositionXSecond() - target->PositionXFirst()) * canvas.x,
          (target->PositionYSecond() - target->PositionYFirst()) * canvas.y, 0.0f};
}

void DoubleLineGraphicComponent::CreateAppearance() {
  SlotDoubleMarker::CreateAppearance();
  SetOtherAbilitySprite();
}

void DoubleLineGraphicComponent::Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  SlotDoubleMarker::Shown(shownTarget, ownerView);
  if (bridgeGraphic) {
    // Clears particles left from an earlier showing before new ones are emitted.
    bridgeGraphic->Clear();
    bridgeGraphic->Play();
  }
}

platform::tween::TweenPtr DoubleLineGraphicComponent::Hide() {
  if (bridgeGraphic) {
    bridgeGraphic->Stop();
  }
  return SlotDoubleMarker::Hide();
}

void DoubleLineGraphicComponent::ResetAnimations() {
  SlotDoubleMarker::ResetAnimations();
  if (bridgeGraphic) {
    bridgeGraphic->Stop();
    // Stopping the particles does not end tweens on the bridge, so those are completed separately.
    platform::tween::Tweens::Complete(bridgeGraphic.Get());
  }
}

} // namespace Marivel::GUI::QTEMarkers::Line

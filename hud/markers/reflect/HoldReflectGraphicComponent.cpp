/*
 * Draws the stretched trail of a Reflect hold: Work flattens it, FollowTrail fits it between trail
 * start and icon, and UpdateSprites colours its highlight.
 */
#include "hud/markers/reflect/HoldReflectGraphicComponent.h"

#include "hud/markers/MarkerCanvas.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

using QTESlots::SlotMarkerSupport;

void HoldReflectGraphicComponent::SetHoldParts(const HoldParts& parts) {
  trailGraphicRectTransform = parts.trailGraphicRectTransform;
  trailHighlight = parts.trailHighlight;
  trail = parts.trail;
}

void HoldReflectGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  SlotHoldMarker::Work(shownTarget, ownerView);
  if (trailGraphicRectTransform) {
    // Clears the length left from the last showing but keeps the width.
    trailGraphicRectTransform->SetSizeDelta({trailGraphicRectTransform->SizeDelta().x, 0.0f});
  }
}

IGraphicComponent::MarkerRecordPtr HoldReflectGraphicComponent::UpdateSprites(int comboLevel) {
  MarkerRecordPtr row = SlotHoldMarker::UpdateSprites(comboLevel);
  if (row != nullptr && trailHighlight) {
    trailHighlight->SetColor(row->SlotsColor());
  }
  return row;
}

void HoldReflectGraphicComponent::FollowTrail() {
  engine::RectTransform* graphic = trailGraphicRectTransform.Get();
  if (graphic == nullptr) {
    return;
  }
  const engine::Vector3 start = trail->GetPosition(0);
  const engine::Vector2 scale = MarkerCanvas::CanvasScale();
  // The offset is divided by the canvas scale because the size is set in canvas units. From (0,
  // 800) to an icon at (0, 500) at a scale of 1.5, v is (0, -200) and the height becomes 200.
  const engine::Vector3 along = IconPosition() - start;
  const engine::Vector3 v{scale.x != 0.0f ? along.x / scale.x : 0.0f, scale.y != 0.0f ? along.y / scale.y : 0.0f, 0.0f};
  graphic->SetPosition({start.x, start.y, start.z});
  graphic->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, SlotMarkerSupport::AngleFromDown(v)));
  graphic->SetSizeDelta({graphic->SizeDelta().x, v.Magnitude()});
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

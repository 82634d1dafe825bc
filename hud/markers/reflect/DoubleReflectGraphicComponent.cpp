/*
 * Places the second icon of a Reflect double and keeps its sprite in step with the combo level,
 * leaving the rest to SlotDoubleMarker.
 */
#include "hud/markers/reflect/DoubleReflectGraphicComponent.h"

#include "hud/markers/MarkerCanvas.h"
#include "hud/slots/SlotField.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

// Needs a target. The distance between the slots is divided by the canvas scale, so 300 at a scale
// of 1.5 becomes 200. A scale of 0 gives 0 instead of a division by zero.
engine::Vector3 DoubleReflectGraphicComponent::SecondOffset() const {
  const engine::Vector3 between = SlotField::StartingSlotPosition(target->SecondStartingSlotIndex()) -
                                  SlotField::StartingSlotPosition(target->FirstStartingSlotIndex());
  const engine::Vector2 scale = MarkerCanvas::CanvasScale();
  return {scale.x != 0.0f ? between.x / scale.x : 0.0f, scale.y != 0.0f ? between.y / scale.y : 0.0f, 0.0f};
}

void DoubleReflectGraphicComponent::CreateAppearance() {
  // The double's special badge keeps the template's sprite.
  SlotMarkerGraphicComponent::CreateAppearance();
  SetOtherAbilitySprite();
}

IGraphicComponent::MarkerRecordPtr DoubleReflectGraphicComponent::UpdateSprites(int comboLevel) {
  MarkerRecordPtr row = SlotDoubleMarker::UpdateSprites(comboLevel);
  // Without a row or a sprite name, the second icon keeps its current sprite.
  if (row != nullptr && otherIcon) {
    const std::string sprite =
        SlotMarkerSupport::IconOf(*row, QTEType::Reflect, target != nullptr ? target->EventType() : EventType());
    if (!sprite.empty()) {
      otherIcon->SetSprite(sprite);
    }
  }
  return row;
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

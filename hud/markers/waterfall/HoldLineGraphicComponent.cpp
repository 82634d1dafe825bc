/*
 * Supplies the Waterfall side of the hold marker: the slot where a press parks it, the rating
 * shown for the press, and the place of the trail's end.
 */
#include "hud/markers/waterfall/HoldLineGraphicComponent.h"

#include "battle/rating/EventsResultFactory.h"
#include "hud/slots/SlotField.h"

namespace Marivel::GUI::QTEMarkers::Line {

using QTESlots::SlotField;

void HoldLineGraphicComponent::SetHoldParts(engine::TrailRenderer* trailPart, engine::Transform* trailEndPart) {
  trail = trailPart;
  trailEnd = trailEndPart;
}

engine::Vector3 HoldLineGraphicComponent::ParkingPlace() const {
  return SlotField::TargetSlotPosition(target->FirstTargetSlotIndex());
}

void HoldLineGraphicComponent::Pressed() {
  // Looks up the cached score between Miss and Perfect; without a matching record no reaction is
  // shown. Nothing is reported from here.
  if (const auto record = EventsResultFactory::GetResultRecord(CachedScore(), QTEType::Waterfall, EventRating::Miss,
                                                               EventRating::Perfect)) {
    ShowReaction(record->Rating());
  }
}

void HoldLineGraphicComponent::FollowTrail() {
  if (trailEnd) {
    // The end is shifted by -10 in z from the trail's first point; x and y stay equal.
    trailEnd->SetPosition(trail->GetPosition(0) + engine::Vector3{0.0f, 0.0f, -10.0f});
  }
}

} // namespace Marivel::GUI::QTEMarkers::Line

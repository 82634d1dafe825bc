#pragma once

#include "engine/animation/TrailRenderer.h"
#include "hud/markers/SlotHoldMarker.h"
#include "hud/markers/waterfall/BaseLineGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Line {

// The Waterfall hold: a press parks the marker on its target slot and shows the rating the press
// would get; the trail's end sits at the trail's first point.
class HoldLineGraphicComponent final : public SlotHoldMarker<BaseLineGraphicComponent> {
public:
  void SetHoldParts(engine::TrailRenderer* trailPart, engine::Transform* trailEndPart);

protected:
  engine::Vector3 ParkingPlace() const override;
  void Pressed() override;
  void FollowTrail() override;

private:
  engine::Ref<engine::Transform> trailEnd;
};

} // namespace Marivel::GUI::QTEMarkers::Line

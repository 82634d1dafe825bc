#pragma once

#include "engine/animation/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/SlotHoldMarker.h"
#include "hud/markers/reflect/BaseReflectGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

// The Reflect hold: a press stops the marker where the finger caught it. A trail graphic
// stretches from the start of the marker's trail to the icon, highlighted in the combo level's
// slot colour.
class HoldReflectGraphicComponent final : public SlotHoldMarker<BaseReflectGraphicComponent> {
public:
  struct HoldParts {
    engine::RectTransform* trailGraphicRectTransform = nullptr;
    engine::Image* trailHighlight = nullptr;
    engine::TrailRenderer* trail = nullptr;
  };
  void SetHoldParts(const HoldParts& parts);

  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  MarkerRecordPtr UpdateSprites(int comboLevel) override;

protected:
  engine::Vector3 ParkingPlace() const override { return IconPositionNow(); }
  void FollowTrail() override;

private:
  engine::Ref<engine::RectTransform> trailGraphicRectTransform;
  engine::Ref<engine::Image> trailHighlight;
};

} // namespace Marivel::GUI::QTEMarkers::Reflect

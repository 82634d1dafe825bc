#pragma once

#include "engine/animation/ParticleSystem.h"
#include "hud/markers/SlotDoubleMarker.h"
#include "hud/markers/waterfall/BaseLineGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Line {

// The Waterfall double: the second icon sits at the event's second place relative to the first
// (fractions of the QTE canvas), and the bridge plays its particles while the marker is shown.
class DoubleLineGraphicComponent final : public SlotDoubleMarker<BaseLineGraphicComponent> {
public:
  struct OtherParts : SlotDoubleMarker::OtherParts {
    engine::ParticleSystem* bridgeGraphic = nullptr;
  };
  void SetOtherParts(const OtherParts& parts);

  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;

protected:
  engine::Vector3 SecondOffset() const override;
  void CreateAppearance() override;
  void ResetAnimations() override;

private:
  engine::Ref<engine::ParticleSystem> bridgeGraphic;
};

} // namespace Marivel::GUI::QTEMarkers::Line

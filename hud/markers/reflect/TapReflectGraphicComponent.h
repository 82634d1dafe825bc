#pragma once

#include "hud/markers/reflect/BaseReflectGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

// One press reports the ratio of that moment; the special effect points along the motion.
class TapReflectGraphicComponent final : public BaseReflectGraphicComponent {
public:
  EventTypes EventType() const override { return EventTypes::Tap; }
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;
  void OnPointerDown(const TapData&) override { Report(GetScore()); }
  void OnPointerUp(const TapData&) override {}
  void OnDrag(const TapData&) override {}
  void Dispose() override;

private:
  platform::rx::DisposablePtr updateObservable;
};

} // namespace Marivel::GUI::QTEMarkers::Reflect

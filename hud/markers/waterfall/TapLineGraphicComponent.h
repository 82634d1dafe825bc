#pragma once

#include "hud/markers/waterfall/BaseLineGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Line {

// One press reports the ratio of that moment.
class TapLineGraphicComponent final : public BaseLineGraphicComponent {
public:
  EventTypes EventType() const override { return EventTypes::Tap; }
  void OnPointerDown(const TapData&) override { Report(GetScore()); }
  void OnPointerUp(const TapData&) override {}
  void OnDrag(const TapData&) override {}
};

} // namespace Marivel::GUI::QTEMarkers::Line

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "hud/markers/waterfall/HoldLineGraphicComponent.h"
#include "hud/markers/waterfall/SwipeLineGraphicComponent.h"
#include "hud/markers/waterfall/TapLineGraphicComponent.h"

namespace Marivel::GUI {

// Keeps one Waterfall Tap, Swipe and Hold marker of a scene at hand for whatever drives them;
// it does nothing itself.
class MarkersHolder : public engine::Component {
public:
  using TapLine = QTEMarkers::Line::TapLineGraphicComponent;
  using SwipeLine = QTEMarkers::Line::SwipeLineGraphicComponent;
  using HoldLine = QTEMarkers::Line::HoldLineGraphicComponent;

  void SetMarkers(TapLine* tap, SwipeLine* swipe, HoldLine* hold) {
    tapLineGraphicComponent = tap;
    swipeLineGraphicComponent = swipe;
    holdLineGraphicComponent = hold;
  }
  // Null when not set or destroyed.
  TapLine* Tap() const { return tapLineGraphicComponent.Get(); }
  SwipeLine* Swipe() const { return swipeLineGraphicComponent.Get(); }
  HoldLine* Hold() const { return holdLineGraphicComponent.Get(); }

private:
  engine::Ref<TapLine> tapLineGraphicComponent;
  engine::Ref<SwipeLine> swipeLineGraphicComponent;
  engine::Ref<HoldLine> holdLineGraphicComponent;
};

} // namespace Marivel::GUI

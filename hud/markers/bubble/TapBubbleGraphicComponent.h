/*
 * Declares the bubble marker whose whole input is the press, with empty handlers for release and
 * drag.
 */
#pragma once

#include "hud/markers/bubble/BaseBubbleGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Bubble {

// Answers on the touch itself.
class TapBubbleGraphicComponent final : public BaseBubbleGraphicComponent {
public:
  using BaseBubbleGraphicComponent::OnDrag;
  using BaseBubbleGraphicComponent::OnPointerDown;
  using BaseBubbleGraphicComponent::OnPointerUp;

  void OnPointerDown(const TapData& eventData) override;
  // Letting go reports nothing here, so the score from the press stands.
  void OnPointerUp(const TapData&) override {}
  void OnDrag(const TapData&) override {}

protected:
  void CreateEffect() override;
  void CreateAppearance() override;
};

} // namespace Marivel::GUI::QTEMarkers::Bubble

/*
 * Places a marker once per showing and gates its input: Work sets the position and blocks touches,
 * and Shown allows them.
 */
#include "hud/markers/bubble/StaticLocationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/MarkerCanvas.h"

namespace Marivel::GUI::QTEMarkers::Bubble {

void StaticLocationComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  if (target != nullptr) {
    const engine::Vector2 canvas = MarkerCanvas::ScreenSize();
    // Positions are fractions of the canvas: 0.25 on a width of 1000 becomes 250. A view without a
    // RectTransform is not moved.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(ownerView.transform())) {
      rect->SetAnchoredPosition({target->PositionXFirst() * canvas.x, target->PositionYFirst() * canvas.y});
    }
  }
  ownerView.SetIsInteractable(false);
}

void StaticLocationComponent::Shown(const EventModelPtr&, BaseEventView& ownerView) {
  ownerView.SetIsInteractable(true);
}

void StaticLocationComponent::Destroy() {
  Dispose();
  engine::Object::Destroy(this);
}

void StaticLocationComponent::SetLocation(engine::Vector3 position) {
  // Has no effect until Init or Work has set the view.
  if (view) {
    view->transform()->SetPosition(position);
  }
}

} // namespace Marivel::GUI::QTEMarkers::Bubble

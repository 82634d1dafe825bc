/*
 * Keeps the tap marker's special effect turned along the marker's motion while the marker is
 * shown. Work starts a per-frame subscription that reads the view's direction and rotates the
 * effect's parent object, and both Hide and Dispose end it before the base class does its own
 * part.
 */
#include "hud/markers/reflect/TapReflectGraphicComponent.h"

#include "engine/core/GameObject.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

using QTESlots::SlotMarkerSupport;

void TapReflectGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseReflectGraphicComponent::Work(shownTarget, ownerView);
  // The handle of an earlier showing is released first, so that one marker does not turn its
  // effect twice a frame.
  SlotMarkerSupport::DisposeHandle(updateObservable);
  engine::Ref<TapReflectGraphicComponent> self(this);
  updateObservable = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (!self || !self->specialEffect || !self->view) {
          return;
        }
        engine::GameObject* parent = self->specialEffect->gameObject()->Parent();
        if (parent == nullptr) {
          return;
        }
        const engine::Vector3 direction = self->view->Direction();
        const engine::Vector2 scale = MarkerCanvas::CanvasScale();
        // Each axis is divided by its own scale because unequal scales change the angle: direction
        // (2, 1) at scale (2, 1) becomes (1, 1). An axis with scale 0 counts as no motion.
        const engine::Vector3 canvas{scale.x != 0.0f ? direction.x / scale.x : 0.0f,
                                     scale.y != 0.0f ? direction.y / scale.y : 0.0f, 0.0f};
        parent->transform()->SetRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, SlotMarkerSupport::AngleFromDown(canvas)));
      },
      this);
}

platform::tween::TweenPtr TapReflectGraphicComponent::Hide() {
  SlotMarkerSupport::DisposeHandle(updateObservable);
  return BaseReflectGraphicComponent::Hide();
}

void TapReflectGraphicComponent::Dispose() {
  SlotMarkerSupport::DisposeHandle(updateObservable);
  BaseReflectGraphicComponent::Dispose();
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

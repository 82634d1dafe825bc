/*
 * Gives the Waterfall markers their sprites, the slot they are scored against, and the bar that
 * joins two markers. Link shows the bar and subscribes both to the partner's interaction and to
 * the frame updates that stretch the bar between the two icons. Unlink undoes all of that, and
 * Work, Hide and Dispose run it before their base versions so that no link outlives a showing.
 */
#include "hud/markers/waterfall/BaseLineGraphicComponent.h"

#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "foundation/application/LiveSettings.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/waterfall/LineLocationComponent.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"

namespace Marivel::GUI::QTEMarkers::Line {

using QTESlots::SlotMarkerSupport;

void BaseLineGraphicComponent::SetParts(const Parts& parts) {
  SlotMarkerGraphicComponent::SetParts(parts);
  link = parts.link;
}

// Keeps its own copy of the sprite record. Null settings or a missing record clear the earlier
// copy and return false, after which SpritesTable gives null and AbilitySprite an empty string.
bool BaseLineGraphicComponent::TakeSprites(const LiveSettings* settings) {
  const auto* sprites = settings != nullptr ? settings->WaterfallMarkerSprites() : nullptr;
  markerSprites = sprites != nullptr ? std::optional(*sprites) : std::nullopt;
  return sprites != nullptr;
}

const std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable>*
BaseLineGraphicComponent::SpritesTable() const {
  return markerSprites.has_value() ? &markerSprites->Table() : nullptr;
}

std::string BaseLineGraphicComponent::AbilitySprite() const {
  return markerSprites.has_value() ? markerSprites->Ability() : std::string();
}

std::optional<int> BaseLineGraphicComponent::ScoredSlot() const {
  return target != nullptr ? std::optional(target->FirstTargetSlotIndex()) : std::nullopt;
}

// The way from the place last drawn to the place the game clock gives for this moment; zero when
// the view has no line location.
engine::Vector3 BaseLineGraphicComponent::MovedSinceFrame() const {
  const LineLocationComponent* location = Location();
  return location != nullptr ? location->EndPointAt(engine::GameClock::Now()) - location->EndPoint()
                             : engine::Vector3{};
}

void BaseLineGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  // A link of the last showing goes first: it also makes the icon opaque, which the fade-in
  // then takes from transparent again.
  Unlink();
  SlotMarkerGraphicComponent::Work(shownTarget, ownerView);
}

platform::tween::TweenPtr BaseLineGraphicComponent::Hide() {
  // Unlink turns the icon opaque white, so it has to come before the base class starts hiding the
  // marker.
  Unlink();
  return SlotMarkerGraphicComponent::Hide();
}

void BaseLineGraphicComponent::Link(BaseEventView* other) {
  // A marker cannot be its own partner, and without a bar there is nothing to show. In these cases
  // an existing link stays as it is.
  if (other == nullptr || other == view.Get() || !link) {
    return;
  }
  // This has to precede the lines below, since Unlink switches the bar off and clears the partner.
  Unlink();
  link->gameObject()->SetActive(true);
  anotherView = other;
  engine::Ref<BaseLineGraphicComponent> self(this);
  // Any interaction with the partner ends the link from this side; the value that comes with it is
  // not used.
  linkSubscription = other->Interact().Connect([self](float) {
    if (self) {
      self->Unlink();
    }
  });
  startingSizeDelta = link->SizeDelta().x;
  linkUpdate = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        // The bar's own width is the divisor below, so a width of zero leaves the bar untouched.
        if (!self || !self->anotherView || !self->link || !(self->startingSizeDelta > 0.0f)) {
          return;
        }
        const engine::Vector3 own = self->IconPosition();
        const engine::Vector3 v = self->anotherView->IconPosition() - own;
        const float angle = SlotMarkerSupport::AngleOf(v);
        // A partner on the left gives a negative sign, which mirrors the bar to the other side of
        // its origin.
        const float sign = angle > 90.0f || angle < -90.0f ? -1.0f : 1.0f;
        const float scale = MarkerCanvas::CanvasScale().x;
        // The world distance is turned into canvas units and then into multiples of the bar's
        // width: 300 world units at canvas scale 2 with a bar 100 wide give 300 / 2 / 100 = 1.5,
        // or -1.5 towards the left.
        self->link->SetLocalScale(
            {sign * v.Magnitude() / (scale > 0.0f ? scale : 1.0f) / self->startingSizeDelta, 1.0f, 1.0f});
        self->link->SetPosition(own);
        self->link->SetRotation(engine::Quaternion::Identity());
      },
      this);
}

// May be called with no link in place; it then just restores the resting state of icon and bar.
void BaseLineGraphicComponent::Unlink() {
  linkSubscription.Disconnect();
  anotherView = nullptr;
  if (icon) {
    icon->SetColor(engine::Color::White());
  }
  if (link) {
    link->gameObject()->SetActive(false);
    link->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  SlotMarkerSupport::DisposeHandle(linkUpdate);
}

void BaseLineGraphicComponent::Dispose() {
  Unlink();
  SlotMarkerGraphicComponent::Dispose();
}

// Null when there is no view or its location component is of another kind, so callers have to
// check.
LineLocationComponent* BaseLineGraphicComponent::Location() const {
  return view ? dynamic_cast<LineLocationComponent*>(view->LocationComponent()) : nullptr;
}

} // namespace Marivel::GUI::QTEMarkers::Line

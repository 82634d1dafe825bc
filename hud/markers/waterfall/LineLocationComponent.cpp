/*
 * Moves a marker's end point along a circle from its starting slot to its target slot. Work
 * computes the circle and subscribes to frame updates, each of which places the end point for the
 * current game time and decides whether the marker can be touched. SetLocation ends the movement
 * and pins the marker, after which EndPointAt answers with the pinned place until the next Work.
 */
#include "hud/markers/waterfall/LineLocationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <numbers>

namespace Marivel::GUI::QTEMarkers::Line {

using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void LineLocationComponent::SetParts(engine::Transform* pivotPart, engine::Transform* endPoint) {
  pivot = pivotPart;
  rotatingEndPoint = endPoint;
}

void LineLocationComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  // Not touchable until a frame update finds the icon near the target's height.
  ownerView.SetIsInteractable(false);
  parked = false;
  if (target == nullptr || !pivot || !rotatingEndPoint) {
    return;
  }
  const engine::Vector3 start = SlotField::StartingSlotPosition(target->FirstStartingSlotIndex());
  targetPosition = SlotField::TargetSlotPosition(target->FirstTargetSlotIndex());
  // With slots 100 wide and a canvas scale of 0.01 this is 1.5 world units, allowed both above and
  // below the target.
  slotWidth = SlotField::SlotWidth() * MarkerCanvas::CanvasScale().x * 1.5f;

  // The centre and two perpendicular radii describe the circle. From start (-3, 0) to target (3,
  // 0) the centre is (0, 0), towardStart is (-3, 0) and towardUp is (0, 3).
  centre = (start + targetPosition) * 0.5f;
  towardStart = start - centre;
  towardStart.z = 0.0f;
  // World up made perpendicular to the start-target line; a line straight up and down has no up
  // side, so the swing then leaves to the right.
  const engine::Vector3 line = towardStart.Normalized();
  engine::Vector3 up = engine::Vector3::Up() - line * engine::Vector3::Dot(engine::Vector3::Up(), line);
  if (up.Magnitude() < 1e-4f) {
    up = engine::Vector3::Right();
  }
  // Both radii need the same length, or the path would be an ellipse.
  towardUp = up.Normalized() * towardStart.Magnitude();

  pivot->SetPosition(centre);
  pivot->SetRotation(engine::Quaternion::Identity());
  rotatingEndPoint->SetPosition(start);
  rotatingEndPoint->SetRotation(engine::Quaternion::Identity());
  rotatingEndPoint->SetLocalScale(engine::Vector3::Zero());

  const float duration = target->LifeTime() + MARKER_FADE_IN_TIME;
  speed = std::numbers::pi_v<float> / duration;
  startedAt = engine::GameClock::Now();

  // Ends the subscription of an earlier showing, which would otherwise be replaced while still in
  // use.
  Stop();
  engine::Ref<LineLocationComponent> self(this);
  updateObservable = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (!self) {
          return;
        }
        self->Place(engine::GameClock::Now());
        if (self->view) {
          // Only the difference in height counts, not the horizontal distance. The flag keeps its
          // last value once the updates stop.
          self->view->SetIsInteractable(std::fabs(self->view->IconPosition().y - self->targetPosition.y) <
                                        self->slotWidth);
        }
      },
      this);
  // An earlier growth still running would compete with the new one for the scale. The new one
  // lasts the full duration, a little longer than the half turn: 2 s against 1.91 s.
  platform::tween::Tweens::Kill(rotatingEndPoint.Get());
  platform::tween::TransformTweens::Scale(rotatingEndPoint.Get(), 1.0f, duration);
}

// Depends only on values set by Work or SetLocation and not on the drawn transform, so it can be
// asked about any moment.
engine::Vector3 LineLocationComponent::EndPointAt(double moment) const {
  if (parked) {
    return parkedAt;
  }
  // Degrees a second: 60 × speed, as the swing has always turned.
  const double degrees = 60.0 * static_cast<double>(speed) * (moment - startedAt);
  const double radians = degrees * std::numbers::pi / 180.0;
  // At 0 degrees this is the start, at 90 the centre plus towardUp, at 180 the target. For a
  // duration of 2 s the speed is π / 2, or about 94.2 degrees a second, so the top is reached
  // after about 0.955 s.
  return centre + towardStart * static_cast<float>(std::cos(radians)) +
         towardUp * static_cast<float>(std::sin(radians));
}

// The place last drawn, which can lag behind EndPointAt between frames.
engine::Vector3 LineLocationComponent::EndPoint() const {
  return rotatingEndPoint ? rotatingEndPoint->Position() : engine::Vector3::Zero();
}

void LineLocationComponent::Place(double moment) {
  if (rotatingEndPoint) {
    rotatingEndPoint->SetPosition(EndPointAt(moment));
    // The marker never tilts.
    rotatingEndPoint->SetRotation(engine::Quaternion::Identity());
  }
}

void LineLocationComponent::SetLocation(engine::Vector3 position) {
  // The updates stop first, as a later one would put the end point back on its drawn path.
  Stop();
  parked = true;
  parkedAt = position;
  if (pivot) {
    pivot->SetPosition(position);
    pivot->SetRotation(engine::Quaternion::Identity());
  }
  if (rotatingEndPoint) {
    // The pivot now carries the place, so the end point rests on the pivot's origin.
    rotatingEndPoint->SetLocalPosition(engine::Vector3::Zero());
    rotatingEndPoint->SetLocalRotation(engine::Quaternion::Identity());
  }
}

void LineLocationComponent::Stop() { SlotMarkerSupport::DisposeHandle(updateObservable); }

void LineLocationComponent::Destroy() {
  Dispose();
  engine::Object::Destroy(this);
}

} // namespace Marivel::GUI::QTEMarkers::Line

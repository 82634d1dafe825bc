/*
 * Moves a Reflect marker frame by frame. Work parks it on its starting slot, and Shown works out
 * direction and speed and subscribes Step to the frame updates. The direction is kept in the view,
 * where Step, PositionAt and SecondPass read it. Stop ends the subscription, which is also what
 * Moving tests.
 */
#include "hud/markers/reflect/ReflectLocationComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"

#include <cmath>

namespace Marivel::GUI::QTEMarkers::Reflect {

using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void ReflectLocationComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  // Touches stay off until Step finds the icon near the target line.
  ownerView.SetIsInteractable(false);
  if (target != nullptr) {
    // The marker waits on its starting slot while it fades in.
    SetLocation(SlotField::StartingSlotPosition(target->FirstStartingSlotIndex()));
  }
}

void ReflectLocationComponent::Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  if (target == nullptr) {
    return;
  }
  startingPosition = SlotField::StartingSlotPosition(target->FirstStartingSlotIndex()).y;
  targetYPosition = SlotField::TargetSlotPosition(0).y;
  slotWidth = SlotField::SlotWidth() * MarkerCanvas::CanvasScale().x * 1.5f;

  float angle = target->Angle();
  // The warning begins at 90 but the clamp at 80, so 85 becomes 80 without a log line and -100
  // becomes -80 with one.
  if (!(std::fabs(angle) < 90.0f)) {
    engine::Debug::LogWarning("Reflect marker: event " + target->EventId() + " has angle " + std::to_string(angle) +
                              ", which never comes down; flying at " + std::to_string(static_cast<int>(MAX_ANGLE)));
  }
  angle = std::fabs(angle) > MAX_ANGLE ? std::copysign(MAX_ANGLE, angle) : angle;
  float travelTime = target->LifeTime() - TRAVEL_TIME_OFFSET;
  // A life time of 0.4 leaves 0.05 s and is raised to 0.1. The negated comparison also catches a
  // value that is not a number.
  if (!(travelTime >= MIN_TRAVEL_TIME)) {
    engine::Debug::LogWarning("Reflect marker: event " + target->EventId() + " has life time " +
                              std::to_string(target->LifeTime()) + ", too short to travel; travelling " +
                              std::to_string(MIN_TRAVEL_TIME) + " s");
    travelTime = MIN_TRAVEL_TIME;
  }

  // An angled marker starts upwards and Step turns it down once it is above its start. An angle of
  // 0 gives (0, -1), and 30 gives about (-0.5, 0.87).
  const engine::Vector3 base = angle != 0.0f ? engine::Vector3::Up() : engine::Vector3::Down();
  const float radians = angle * 0.0174533f;
  // Counter-clockwise: a positive angle leans to the left.
  ownerView.SetDirection({base.x * std::cos(radians) - base.y * std::sin(radians),
                          base.x * std::sin(radians) + base.y * std::cos(radians), 0.0f});
  // The height divided by the cosine of the angle is the path length. A height of 600 at 60
  // degrees is a path of 1200, which in 1.5 s needs a speed of 800. The clamp at 80 keeps the
  // divisor away from 0.
  speed =
      std::fabs(startingPosition - targetYPosition) / std::sin((90.0f - std::fabs(angle)) * 0.0174533f) / travelTime;
  leftEdge = SlotField::FieldEdge(-1);
  rightEdge = SlotField::FieldEdge(1);

  // A repeated Shown would otherwise leave the earlier subscription running.
  Stop();
  lastStepAt = engine::GameClock::Now();
  engine::Ref<ReflectLocationComponent> self(this);
  updateObservable = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (self) {
          self->Step();
        }
      },
      this);
}

void ReflectLocationComponent::Step() {
  const double now = engine::GameClock::Now();
  const float elapsed = static_cast<float>(now - lastStepAt);
  // Updated before the early return, so time spent without a transform or view does not become a
  // jump later.
  lastStepAt = now;
  if (!movingTransform || !view) {
    return;
  }
  engine::Vector3 direction = view->Direction();
  const engine::Vector3 position = movingTransform->Position();
  // Testing the direction too lets a marker still past the edge travel back in, instead of being
  // turned again on the next frame.
  if ((direction.x > 0.0f && position.x > rightEdge) || (direction.x < 0.0f && position.x < leftEdge)) {
    direction.x = -direction.x;
  }
  if (direction.y > 0.0f && position.y > startingPosition) {
    direction.y = -direction.y;
  }
  view->SetDirection(direction);
  movingTransform->SetPosition(position + direction * (speed * elapsed));
  view->SetIsInteractable(std::fabs(view->IconPosition().y - targetYPosition) < slotWidth);
}

engine::Vector3 ReflectLocationComponent::PositionAt(double moment) const {
  if (!Moving() || !view) {
    return Position();
  }
  // Continues in a straight line from the last step without testing for bounces. At speed 800,
  // 0.01 s adds 8 units, and a moment before the last step moves the place back.
  return Position() + view->Direction() * (speed * static_cast<float>(moment - lastStepAt));
}

engine::Vector3 ReflectLocationComponent::Position() const {
  return movingTransform ? movingTransform->Position() : engine::Vector3::Zero();
}

void ReflectLocationComponent::SecondPass(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  const engine::Vector3 direction = ownerView.Direction();
  // Only the vertical part is turned. The speed and the subscription are left alone, so the marker
  // must still be moving.
  ownerView.SetDirection({direction.x, -direction.y, direction.z});
}

void ReflectLocationComponent::SetLocation(engine::Vector3 position) {
  // A running Step would carry the marker away from the new place.
  Stop();
  if (movingTransform) {
    movingTransform->SetPosition(position);
  }
}

void ReflectLocationComponent::Stop() { SlotMarkerSupport::DisposeHandle(updateObservable); }

void ReflectLocationComponent::Destroy() {
  // Ends the frame updates before the object is destroyed.
  Dispose();
  engine::Object::Destroy(this);
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/ILocationComponent.h"
#include "platform/rx/IDisposable.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

// The Reflect motion: after the fade-in the marker travels in a straight line at the event's
// angle, bouncing off the field's sides and top, so that its vertical part covers the height from
// the starting slot to the target slot in life time - 0.35 s. There is no bounce at the bottom.
// A press reads the place at its own moment (the last step moved on by the time since).
// Level files are outside input: an angle of 90 degrees or more would never come down and a life
// time of 0.35 s or less leaves no time to travel, so both are clamped, with a log line.
class ReflectLocationComponent : public engine::Component, public ILocationComponent {
public:
  static constexpr float MAX_ANGLE = 80.0f;
  static constexpr float TRAVEL_TIME_OFFSET = 0.35f;
  static constexpr float MIN_TRAVEL_TIME = 0.1f;

  void SetMovingTransform(engine::Transform* moving) { movingTransform = moving; }

  const EventModelPtr& Target() const override { return target; }
  BaseEventView* View() const override { return view.Get(); }
  void Init(BaseEventView& ownerView) override { view = &ownerView; }
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  // The start of the motion.
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  // Turns the marker upwards from where it is, for another pass.
  void SecondPass(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Destroy() override;
  void SetLocation(engine::Vector3 position) override;
  void Stop() override;
  void Dispose() override { Stop(); }

  engine::Vector3 PositionAt(double moment) const;
  engine::Vector3 Position() const;
  float Speed() const { return speed; }
  bool Moving() const { return updateObservable != nullptr; }

protected:
  void OnDestroy() override { Stop(); }

private:
  void Step();

  engine::Ref<engine::Transform> movingTransform;
  platform::rx::DisposablePtr updateObservable;
  EventModelPtr target;
  engine::Ref<BaseEventView> view;
  float startingPosition = 0.0f;
  float targetYPosition = 0.0f;
  float slotWidth = 0.0f;
  float speed = 0.0f;
  float leftEdge = 0.0f;
  float rightEdge = 0.0f;
  double lastStepAt = 0.0;
};

} // namespace Marivel::GUI::QTEMarkers::Reflect

#pragma once

#include "engine/animation/TrailRenderer.h"
#include "hud/markers/waterfall/BaseLineGraphicComponent.h"
#include "hud/slots/HoldTimer.h"

namespace Marivel::GUI::QTEMarkers::Line {

// A press parks the marker on its target slot and measures the ratio; the ratio is reported once
// the finger has stayed down for the event's goal time. Letting go earlier is a miss (and marks the
// marker as stopped), and so is a press that neither completes nor lets go within goal time + 1 s.
class HoldLineGraphicComponent final : public BaseLineGraphicComponent {
public:
  void SetHoldParts(engine::TrailRenderer* trailPart, engine::Transform* trailEndPart);

  EventTypes EventType() const override { return EventTypes::Hold; }
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;
  void OnPointerDown(const TapData& eventData) override;
  void OnPointerUp(const TapData& eventData) override;
  void OnDrag(const TapData&) override {}
  void Dispose() override;
  // Every frame while pressed: the progress, the half-way effect, the completion, the sound.
  void Hold();

  float HoldTimeSpent() const { return holdTimeSpent; }
  float CachedScore() const { return cachedScore; }

private:
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::Transform> trailEnd;
  float holdTimeSpent = 0.0f;
  float cachedScore = -1.0f;
  bool playedMidEffect = false;
  bool addedTime = false;
  QTESlots::HoldTimer holdTimer;
  platform::rx::DisposablePtr additionalLifeTimeTimer;
  platform::rx::DisposablePtr interactTimer;
  platform::rx::DisposablePtr updateObservable;
};

} // namespace Marivel::GUI::QTEMarkers::Line

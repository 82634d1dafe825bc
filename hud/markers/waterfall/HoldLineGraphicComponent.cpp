#include "hud/markers/waterfall/HoldLineGraphicComponent.h"

#include "battle/rating/EventsResultFactory.h"
#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/MainThreadScheduler.h"

namespace Marivel::GUI::QTEMarkers::Line {

using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void HoldLineGraphicComponent::SetHoldParts(engine::TrailRenderer* trailPart, engine::Transform* trailEndPart) {
  trail = trailPart;
  trailEnd = trailEndPart;
}

void HoldLineGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseLineGraphicComponent::Work(shownTarget, ownerView);
  holdTimeSpent = 0.0f;
  cachedScore = -1.0f;
  addedTime = false;
  playedMidEffect = false;
  holdTimer.Release();
  SlotMarkerSupport::DisposeHandle(interactTimer);
  SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
  if (trail) {
    trail->Clear();
    trail->SetTime(target != nullptr ? target->GoalTime() : 0.0f);
  }
  SlotMarkerSupport::DisposeHandle(updateObservable);
  engine::Ref<HoldLineGraphicComponent> self(this);
  updateObservable = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (self && self->trail && self->trailEnd && self->trail->PositionCount() > 0) {
          self->trailEnd->SetPosition(self->trail->GetPosition(0) + engine::Vector3{0.0f, 0.0f, -10.0f});
        }
      },
      this);
}

void HoldLineGraphicComponent::OnPointerDown(const TapData&) {
  if (target == nullptr || !view) {
    return;
  }
  interactedOnce = true;
  cachedScore = GetScore();
  view->SetLocation(SlotField::TargetSlotPosition(target->FirstTargetSlotIndex()));
  ShowEffect();
  if (const auto record = EventsResultFactory::GetResultRecord(cachedScore, QTEType::Waterfall, EventRating::Miss,
                                                               EventRating::Perfect)) {
    ShowReaction(record->Rating());
  }
  if (!addedTime) {
    addedTime = true;
    StopDestroyChecker();
    SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
    engine::Ref<HoldLineGraphicComponent> self(this);
    additionalLifeTimeTimer = platform::rx::MainThreadScheduler::Schedule(target->GoalTime() + 1.0f, [self] {
      if (self) {
        self->Report(-1.0f);
      }
    });
  }
  holdTimer.Press(engine::GameClock::Now());
  holdTimeSpent = 0.0f;
  SlotMarkerSupport::DisposeHandle(interactTimer);
  engine::Ref<HoldLineGraphicComponent> self(this);
  interactTimer = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (self) {
          self->Hold();
        }
      },
      this);
}

void HoldLineGraphicComponent::Hold() {
  if (target == nullptr) {
    return;
  }
  const double now = engine::GameClock::Now();
  holdTimeSpent = holdTimer.TimeSpent(now);
  const float progress = holdTimer.Progress(now, target->GoalTime());
  if (progress > 0.5f && !playedMidEffect) {
    ShowEffect();
    playedMidEffect = true;
  }
  if (progress >= 1.0f) {
    SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
    Report(cachedScore);
  }
  SlotMarkerSupport::PlaySound(SoundLabel::Hold_Continuous);
}

void HoldLineGraphicComponent::OnPointerUp(const TapData&) {
  // Let go at or after the goal time, by the finger's own times: the hold was complete first.
  if (interactTimer != nullptr && target != nullptr &&
      holdTimer.Progress(engine::GameClock::Now(), target->GoalTime()) >= 1.0f) {
    SlotMarkerSupport::DisposeHandle(interactTimer);
    SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
    holdTimer.Release();
    Report(cachedScore);
    return;
  }
  holdTimeSpent = 0.0f;
  holdTimer.Release();
  stoppedInteractingOnce = true;
  SlotMarkerSupport::DisposeHandle(interactTimer);
  SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
  Report(-1.0f);
}

platform::tween::TweenPtr HoldLineGraphicComponent::Hide() {
  SlotMarkerSupport::DisposeHandle(interactTimer);
  SlotMarkerSupport::DisposeHandle(updateObservable);
  return BaseLineGraphicComponent::Hide();
}

void HoldLineGraphicComponent::Dispose() {
  SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
  SlotMarkerSupport::DisposeHandle(interactTimer);
  SlotMarkerSupport::DisposeHandle(updateObservable);
  BaseLineGraphicComponent::Dispose();
}

} // namespace Marivel::GUI::QTEMarkers::Line

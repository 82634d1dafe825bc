#pragma once

#include "engine/animation/TrailRenderer.h"
#include "engine/time/GameClock.h"
#include "foundation/tables/SoundLabel.h"
#include "hud/slots/HoldTimer.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/MainThreadScheduler.h"

namespace Marivel::GUI::QTEMarkers {

// The hold of a slot-marker family (FamilyBase derives from SlotMarkerGraphicComponent): a press
// stops the marker (where the family parks it) and measures the ratio; the ratio is reported once
// the finger has stayed down for the event's goal time. Letting go earlier is a miss (and marks the
// marker as stopped), and so is a press that neither completes nor lets go within goal time + 1 s.
// A trail follows the marker; the family draws its end each frame (FollowTrail).
template <typename FamilyBase>
class SlotHoldMarker : public FamilyBase {
public:
  EventTypes EventType() const override { return EventTypes::Hold; }

  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override {
    FamilyBase::Work(shownTarget, ownerView);
    holdTimeSpent = 0.0f;
    cachedScore = -1.0f;
    addedTime = false;
    playedMidEffect = false;
    holdTimer.Release();
    Support::DisposeHandle(interactTimer);
    Support::DisposeHandle(additionalLifeTimeTimer);
    if (trail) {
      trail->Clear();
      trail->SetTime(this->target != nullptr ? this->target->GoalTime() : 0.0f);
    }
    Support::DisposeHandle(updateObservable);
    engine::Ref<SlotHoldMarker> self(this);
    updateObservable = platform::rx::FrameStreams::EveryUpdate(
        [self] {
          if (self && self->trail && self->trail->PositionCount() > 0) {
            self->FollowTrail();
          }
        },
        this);
  }

  void OnPointerDown(const TapData&) override {
    if (this->target == nullptr || !this->view) {
      return;
    }
    this->interactedOnce = true;
    cachedScore = this->GetScore();
    this->view->SetLocation(ParkingPlace());
    this->ShowMainEffect(false);
    Pressed();
    engine::Ref<SlotHoldMarker> self(this);
    if (!addedTime) {
      addedTime = true;
      this->StopFrameClock();
      Support::DisposeHandle(additionalLifeTimeTimer);
      additionalLifeTimeTimer = platform::rx::MainThreadScheduler::Schedule(this->target->GoalTime() + 1.0f, [self] {
        if (self) {
          self->Report(-1.0f);
        }
      });
    }
    holdTimer.Press(engine::GameClock::Now());
    holdTimeSpent = 0.0f;
    Support::DisposeHandle(interactTimer);
    interactTimer = platform::rx::FrameStreams::EveryUpdate(
        [self] {
          if (self) {
            self->Hold();
          }
        },
        this);
  }

  void OnPointerUp(const TapData&) override {
    // Let go at or after the goal time, by the finger's own times: the hold was complete first.
    if (interactTimer != nullptr && this->target != nullptr &&
        holdTimer.Progress(engine::GameClock::Now(), this->target->GoalTime()) >= 1.0f) {
      Support::DisposeHandle(interactTimer);
      Support::DisposeHandle(additionalLifeTimeTimer);
      holdTimer.Release();
      this->Report(cachedScore);
      return;
    }
    holdTimeSpent = 0.0f;
    holdTimer.Release();
    this->stoppedInteractingOnce = true;
    Support::DisposeHandle(interactTimer);
    Support::DisposeHandle(additionalLifeTimeTimer);
    this->Report(-1.0f);
  }

  void OnDrag(const TapData&) override {}

  // Every frame while pressed: the progress, the half-way effect, the completion, the sound.
  void Hold() {
    if (this->target == nullptr) {
      return;
    }
    const double now = engine::GameClock::Now();
    holdTimeSpent = holdTimer.TimeSpent(now);
    const float progress = holdTimer.Progress(now, this->target->GoalTime());
    if (progress > 0.5f && !playedMidEffect) {
      this->ShowMainEffect(false);
      playedMidEffect = true;
    }
    if (progress >= 1.0f) {
      Support::DisposeHandle(additionalLifeTimeTimer);
      this->Report(cachedScore);
    }
    Support::PlaySound(SoundLabel::Hold_Continuous);
  }

  platform::tween::TweenPtr Hide() override {
    Support::DisposeHandle(interactTimer);
    Support::DisposeHandle(updateObservable);
    return FamilyBase::Hide();
  }

  void Dispose() override {
    Support::DisposeHandle(additionalLifeTimeTimer);
    Support::DisposeHandle(interactTimer);
    Support::DisposeHandle(updateObservable);
    FamilyBase::Dispose();
  }

  float HoldTimeSpent() const { return holdTimeSpent; }
  float CachedScore() const { return cachedScore; }

protected:
  using Support = QTESlots::SlotMarkerSupport;

  // Where a press stops the marker.
  virtual engine::Vector3 ParkingPlace() const = 0;
  // Right after a press has stopped the marker and shown its effect.
  virtual void Pressed() {}
  // Each frame while the trail has a point: the family's trail end follows it.
  virtual void FollowTrail() = 0;

  engine::Ref<engine::TrailRenderer> trail;

private:
  float holdTimeSpent = 0.0f;
  float cachedScore = -1.0f;
  bool playedMidEffect = false;
  bool addedTime = false;
  QTESlots::HoldTimer holdTimer;
  platform::rx::DisposablePtr additionalLifeTimeTimer;
  platform::rx::DisposablePtr interactTimer;
  platform::rx::DisposablePtr updateObservable;
};

} // namespace Marivel::GUI::QTEMarkers

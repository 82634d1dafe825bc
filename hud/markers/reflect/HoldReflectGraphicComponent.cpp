#include "hud/markers/reflect/HoldReflectGraphicComponent.h"

#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/MainThreadScheduler.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

using QTESlots::SlotMarkerSupport;

void HoldReflectGraphicComponent::SetHoldParts(const HoldParts& parts) {
  trailGraphicRectTransform = parts.trailGraphicRectTransform;
  trailHighlight = parts.trailHighlight;
  trail = parts.trail;
}

void HoldReflectGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseReflectGraphicComponent::Work(shownTarget, ownerView);
  holdTimeSpent = 0.0f;
  cachedScore = -1.0f;
  addedTime = false;
  playedMidEffect = false;
  holdTimer.Release();
  SlotMarkerSupport::DisposeHandle(interactTimer);
  SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
  if (trail) {
    trail->SetTime(target != nullptr ? target->GoalTime() : 0.0f);
    trail->Clear();
  }
  if (trailGraphicRectTransform) {
    trailGraphicRectTransform->SetSizeDelta({trailGraphicRectTransform->SizeDelta().x, 0.0f});
  }
  SlotMarkerSupport::DisposeHandle(updateObservable);
  engine::Ref<HoldReflectGraphicComponent> self(this);
  updateObservable = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (!self || !self->trail || !self->trailGraphicRectTransform || self->trail->PositionCount() < 1) {
          return;
        }
        const engine::Vector3 start = self->trail->GetPosition(0);
        const engine::Vector2 scale = MarkerCanvas::CanvasScale();
        const engine::Vector3 along = self->IconPosition() - start;
        const engine::Vector3 v{scale.x != 0.0f ? along.x / scale.x : 0.0f, scale.y != 0.0f ? along.y / scale.y : 0.0f,
                                0.0f};
        engine::RectTransform* graphic = self->trailGraphicRectTransform.Get();
        graphic->SetPosition({start.x, start.y, start.z});
        graphic->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, SlotMarkerSupport::AngleFromDown(v)));
        graphic->SetSizeDelta({graphic->SizeDelta().x, v.Magnitude()});
      },
      this);
}

IGraphicComponent::MarkerRecordPtr HoldReflectGraphicComponent::UpdateSprites(int comboLevel) {
  MarkerRecordPtr row = BaseReflectGraphicComponent::UpdateSprites(comboLevel);
  if (row != nullptr && trailHighlight) {
    trailHighlight->SetColor(row->SlotsColor());
  }
  return row;
}

void HoldReflectGraphicComponent::OnPointerDown(const TapData&) {
  if (target == nullptr || !view) {
    return;
  }
  interactedOnce = true;
  cachedScore = GetScore();
  // Stopped where the finger caught it.
  view->SetLocation(IconPositionNow());
  ShowEffect();
  if (!addedTime) {
    addedTime = true;
    StopDestroyChecker();
    SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
    engine::Ref<HoldReflectGraphicComponent> self(this);
    additionalLifeTimeTimer = platform::rx::MainThreadScheduler::Schedule(target->GoalTime() + 1.0f, [self] {
      if (self) {
        self->Report(-1.0f);
      }
    });
  }
  holdTimer.Press(engine::GameClock::Now());
  holdTimeSpent = 0.0f;
  SlotMarkerSupport::DisposeHandle(interactTimer);
  engine::Ref<HoldReflectGraphicComponent> self(this);
  interactTimer = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (self) {
          self->Hold();
        }
      },
      this);
}

void HoldReflectGraphicComponent::Hold() {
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

void HoldReflectGraphicComponent::OnPointerUp(const TapData&) {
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

platform::tween::TweenPtr HoldReflectGraphicComponent::Hide() {
  SlotMarkerSupport::DisposeHandle(updateObservable);
  SlotMarkerSupport::DisposeHandle(interactTimer);
  return BaseReflectGraphicComponent::Hide();
}

void HoldReflectGraphicComponent::Dispose() {
  SlotMarkerSupport::DisposeHandle(updateObservable);
  SlotMarkerSupport::DisposeHandle(interactTimer);
  SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer);
  BaseReflectGraphicComponent::Dispose();
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

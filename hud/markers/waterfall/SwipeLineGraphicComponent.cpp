/*
 * Runs the swipe marker from its first press to its report. Work resets the progress and lays out
 * the track, and Shown lets the track grow to its full width. OnPointerDown parks the marker,
 * stores the score and starts a deadline; OnDrag turns the finger's way into progress;
 * OnValueChanged applies that to the icon and track and reports the stored score at the end.
 * Letting go or running out of time reports -1 instead.
 */
#include "hud/markers/waterfall/SwipeLineGraphicComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Marivel::GUI::QTEMarkers::Line {

using platform::tween::Ease;
using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void SwipeLineGraphicComponent::SetSwipeParts(const SwipeParts& parts) {
  slider = parts.slider;
  sliderBackground = parts.sliderBackground;
  sliderBackgroundIcon = parts.sliderBackgroundIcon;
}

engine::Vector3 SwipeLineGraphicComponent::SecondPosition() const {
  if (target == nullptr) {
    return {};
  }
  const engine::Vector3 v = SlotField::TargetSlotPosition(target->SecondTargetSlotIndex()) -
                            SlotField::TargetSlotPosition(target->FirstTargetSlotIndex());
  const engine::Vector2 scale = MarkerCanvas::CanvasScale();
  // Divides world units by the canvas scale: slots 4 apart at scale 0.01 give 400. An axis with
  // scale 0 gives 0.
  return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f, 0.0f};
}

void SwipeLineGraphicComponent::CreateAppearance() {
  if (markerSprites.has_value() && abilityIcon && !markerSprites->AbilitySwipe().empty()) {
    abilityIcon->SetSprite(markerSprites->AbilitySwipe());
  }
}

void SwipeLineGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseLineGraphicComponent::Work(shownTarget, ownerView);
  playedMidEffect = false;
  // Lets the OnValueChanged call below take the progress back to 0. Without it, a previous value
  // of 0.8 from the last showing would be restored.
  needSliderReset = true;
  addedTime = false;
  sliderSpeed = 1.0f;
  cachedScore = -1.0f;
  sliderProgress = 0.0f;
  StopAdditionalTimer();
  OnValueChanged(false);
  // The icon rests on the end point's origin whatever the last showing left.
  if (icon) {
    icon->transform()->SetLocalPosition(engine::Vector3::Zero());
  }
  if (sliderBackgroundIcon) {
    MarkerTweens::Fade(sliderBackgroundIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  direction = SecondPosition();
  sliderWidth = direction.Magnitude();
  if (slider) {
    platform::tween::Tweens::Kill(slider.Get());
    slider->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, SlotMarkerSupport::AngleOf(direction)));
    // The track starts with no width; Shown grows it from there.
    slider->SetSizeDelta({0.0f, slider->SizeDelta().y});
  }
}

void SwipeLineGraphicComponent::Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseLineGraphicComponent::Shown(shownTarget, ownerView);
  if (!slider) {
    return;
  }
  // The tween's callbacks hold a checked reference, since the track may be destroyed while it
  // grows.
  engine::Ref<engine::RectTransform> track(slider.Get());
  const float height = slider->SizeDelta().y;
  auto grow = platform::tween::Tweens::To<float>([track] { return track ? track->SizeDelta().x : 0.0f; },
                                                 [track, height](float width) {
                                                   if (track) {
                                                     track->SetSizeDelta({width, height});
                                                   }
                                                 },
                                                 sliderWidth, MARKER_FADE_IN_TIME);
  // Ties the tween to the slider, so that the Kill in Work can find it when the marker is shown
  // again.
  grow->SetTarget(slider.Get());
}

void SwipeLineGraphicComponent::OnPointerDown(const TapData&) {
  if (target == nullptr || !view) {
    return;
  }
  // The score is taken once, and before the parking below replaces the swinging place with the
  // slot's.
  if (!interactedOnce) {
    cachedScore = GetScore();
  }
  interactedOnce = true;
  view->SetLocation(SlotField::TargetSlotPosition(target->FirstTargetSlotIndex()));
  // Read after parking, so that the drag is measured from the target slot.
  dragStartingPosition = IconPosition();
  // The first press swaps the frame clock for a deadline of its own, 1.5 s for a goal time of 0.5
  // s. Further presses do not extend it.
  if (!addedTime) {
    addedTime = true;
    StopFrameClock();
    StopAdditionalTimer();
    engine::Ref<SwipeLineGraphicComponent> self(this);
    additionalLifeTimeTimer = platform::rx::MainThreadScheduler::Schedule(target->GoalTime() + 1.0f, [self] {
      if (self) {
        self->Report(-1.0f);
      }
    });
  }
  ShowMainEffect(false);
}

void SwipeLineGraphicComponent::OnDrag(const TapData& eventData) {
  if (!interactedOnce) {
    return;
  }
  // Uses the progress of the previous drag event: at 0.25 with a maximum of 3 the speed is 1 + 2 ×
  // 0.25 = 1.5.
  sliderSpeed = 1.0f + (maxSliderSpeed - 1.0f) * sliderProgress;
  // The finger's way in canvas units, counted twice: pointer positions are screen pixels, and the
  // canvas's world scale is not a pixel scale (a camera canvas's is tiny, which would finish any
  // swipe at the first drag).
  const float pixels = engine::Screen::Size().x;
  // The horizontal ratio serves both axes; without a usable ratio one pixel counts as one unit.
  const float unitsPerPixel = pixels > 0.0f ? MarkerCanvas::ScreenSize().x / pixels : 1.0f;
  const engine::Vector3 d = (eventData.Position - eventData.PressPosition) *
                            (2.0f * (unitsPerPixel > 0.0f ? unitsPerPixel : 1.0f)) * sliderSpeed;
  const float length = direction.x * direction.x + direction.y * direction.y;
  // A swipe onto its own slot has no way to go: any drag finishes it.
  sliderProgress = length > 0.0f ? std::clamp((d.x * direction.x + d.y * direction.y) / length, 0.0f, 1.0f) : 1.0f;
  OnValueChanged(true);
}

void SwipeLineGraphicComponent::OnValueChanged(bool playSound) {
  // A smaller value is accepted once after Work and refused from then on. A refused one restores
  // the old progress and skips the movement, sound and report below.
  if (sliderProgress < previousSliderValue) {
    if (!needSliderReset) {
      sliderProgress = previousSliderValue;
      return;
    }
    needSliderReset = false;
  } else {
    needSliderReset = false;
  }
  previousSliderValue = sliderProgress;
  if (icon && interactedOnce) {
    // The direction is in canvas units, so the canvas scale brings it back to world units.
    icon->transform()->SetPosition(dragStartingPosition + direction * (sliderProgress * MarkerCanvas::CanvasScale().x));
  }
  // The flag limits this to one effect per showing, at the first value above one half.
  if (sliderProgress > 0.5f && !playedMidEffect) {
    ShowMainEffect(false);
    playedMidEffect = true;
  }
  if (sliderBackground) {
    // The width shrinks as the icon advances: a track of 400 at progress 0.25 gives -100.
    sliderBackground->SetSizeDelta({-(sliderProgress * sliderWidth), sliderBackground->SizeDelta().y});
  }
  if (playSound) {
    SlotMarkerSupport::PlaySound(SoundLabel::Swipe_Continuous);
  }
  if (sliderProgress >= 1.0f) {
    // The deadline is dropped before the report, so it cannot add a miss to a finished swipe.
    StopAdditionalTimer();
    Report(cachedScore);
  }
}

void SwipeLineGraphicComponent::OnPointerUp(const TapData&) {
  stoppedInteractingOnce = true;
  // Stopped here too, so the deadline does not report a second miss after the release.
  StopAdditionalTimer();
  Report(-1.0f);
}

void SwipeLineGraphicComponent::StopAdditionalTimer() { SlotMarkerSupport::DisposeHandle(additionalLifeTimeTimer); }

platform::tween::TweenPtr SwipeLineGraphicComponent::Hide() {
  if (sliderBackgroundIcon) {
    MarkerTweens::Fade(sliderBackgroundIcon.Get(), 0.0f, fadeOutTime);
  }
  return BaseLineGraphicComponent::Hide();
}

void SwipeLineGraphicComponent::ResetAnimations() {
  BaseLineGraphicComponent::ResetAnimations();
  SlotMarkerSupport::Reset(sliderBackgroundIcon.Get(), transparent);
}

void SwipeLineGraphicComponent::Dispose() {
  // The timer is separate from the base class's subscriptions and has to be released here.
  StopAdditionalTimer();
  BaseLineGraphicComponent::Dispose();
}

} // namespace Marivel::GUI::QTEMarkers::Line

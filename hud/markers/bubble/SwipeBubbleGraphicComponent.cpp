/*
 * Runs a swipe marker from setup to answer. Work clears the state of the previous event and
 * measures the track, and Shown grows the track to its full width. A press stores the score and
 * starts a time limit, and drags are turned into a progress from 0 to 1 that OnValueChanged
 * applies to the knob. Reaching 1 reports the stored score, while the timer and a release report
 * -1. The timer handle is shared by these paths, so each of them has to dispose it before it
 * reports or starts again.
 */
#include "hud/markers/bubble/SwipeBubbleGraphicComponent.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Marivel::GUI::QTEMarkers::Bubble {

using platform::tween::Ease;
using platform::tween::TransformTweens;
using platform::tween::Tweens;

// A part left null is skipped by the tests in Work, Shown and OnValueChanged, so a template may
// leave some out.
void SwipeBubbleGraphicComponent::SetSwipeParts(const SwipeParts& parts) {
  slider = parts.slider;
  sliderBackground = parts.sliderBackground;
  sliderBackgroundIcon = parts.sliderBackgroundIcon;
  continuousEffect = parts.continuousEffect;
}

engine::Vector3 SwipeBubbleGraphicComponent::SecondPosition() const {
  if (target == nullptr) {
    return {};
  }
  const engine::Vector2 canvas = MarkerCanvas::ScreenSize();
  // The event's points are fractions of the screen. On a 1000 by 500 screen, (0.2, 0.1) to (0.5,
  // 0.9) gives (300, 400, 0).
  return {(target->PositionXSecond() - target->PositionXFirst()) * canvas.x,
          (target->PositionYSecond() - target->PositionYFirst()) * canvas.y, 0.0f};
}

void SwipeBubbleGraphicComponent::CreateEffect() {
  if (feedbackView) {
    feedbackView->Init(EffectType::SwipeFinal, QTEType::Bubble);
  }
  if (continuousEffect) {
    continuousEffect->Init(EffectType::Swipe, QTEType::Bubble);
  }
}

void SwipeBubbleGraphicComponent::CreateAppearance() {
  // With no sprites loaded the images keep what they already show.
  if (!markerSprites.has_value()) {
    return;
  }
  ApplySprite(icon.Get(), markerSprites->SwipeStart());
  ApplySprite(frame.Get(), markerSprites->SwipeFrame());
  ApplySprite(abilityIcon.Get(), markerSprites->Ability());
  ApplySprite(sliderBackgroundIcon.Get(), markerSprites->SwipeEnd());
}

void SwipeBubbleGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseBubbleGraphicComponent::Work(shownTarget, ownerView);
  // A timer left from an earlier event would report a miss for the new one.
  DisposeHandle(additionalLifeTimeTimer);
  needSliderReset = true;
  addedTime = false;
  savedScore = -1.0f;
  sliderSpeed = 1.0f;
  sliderProgress = 0.0f;
  // Progress is 0 here, so the old direction and sliderWidth drop out of the products and the knob
  // returns to the start. needSliderReset must be set first, or the step back from the last
  // event's value would be refused.
  OnValueChanged(false);
  direction = SecondPosition();
  const engine::Vector2 track{direction.x, direction.y};
  if (slider) {
    const float angle = engine::Vector2::SignedAngle(engine::Vector2{1.0f, 0.0f}, track);
    slider->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    // Shown grows the width from this 0.
    slider->SetWidth(0.0f);
  }
  // For the track (300, 400) this is 500.
  sliderWidth = track.Magnitude();
  if (icon) {
    icon->transform()->SetLocalRotation(engine::Quaternion::Identity());
  }
  if (sliderBackgroundIcon && target != nullptr) {
    sliderBackgroundIcon->transform()->SetLocalRotation(engine::Quaternion::Identity());
    MarkerTweens::Fade(sliderBackgroundIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
    // The scaling runs for the life time plus the fade-in, and ResetAnimations sets the scale back
    // to 1.
    TransformTweens::Scale(sliderBackgroundIcon->transform(), targetScale, target->LifeTime() + MARKER_FADE_IN_TIME);
  }
}

void SwipeBubbleGraphicComponent::Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseBubbleGraphicComponent::Shown(shownTarget, ownerView);
  if (slider) {
    engine::Ref<engine::RectTransform> track = slider;
    auto grow = platform::tween::Tweens::To<float>([track] { return track ? track->Width() : 0.0f; },
                                                   [track](float width) {
                                                     if (track) {
                                                       track->SetWidth(width);
                                                     }
                                                   },
                                                   sliderWidth, MARKER_FADE_IN_TIME);
    // ResetAnimations kills tweens by this target, so without it the growth could not be stopped
    // there.
    grow->SetTarget(slider.Get());
  }
}

void SwipeBubbleGraphicComponent::OnPointerDown(const TapData&) {
  if (!interactedOnce) {
    // A later press keeps the score of the first one.
    savedScore = GetScore();
  }
  interactedOnce = true;
  if (frame) {
    frame->SetColor(transparent);
  }
  // The limit is set once per event. With a goal time of 2 s it is 3 s, and with no target or a
  // negative goal time it is 1 s.
  if (!addedTime) {
    addedTime = true;
    StopFrameClock();
    DisposeHandle(additionalLifeTimeTimer);
    const float limit = std::max(target != nullptr ? target->GoalTime() : 0.0f, 0.0f) + EXTRA_TIME;
    engine::Ref<SwipeBubbleGraphicComponent> self(this);
    additionalLifeTimeTimer = platform::rx::MainThreadScheduler::Schedule(limit, [self] {
      if (self) {
        self->Report(-1.0f);
      }
    });
  }
  if (continuousEffect) {
    continuousEffect->ShowEffect(true);
  }
}

void SwipeBubbleGraphicComponent::OnDrag(const TapData& eventData) {
  const engine::Vector2 scale = MarkerCanvas::CanvasScale();
  // The speed comes from the progress reached so far: with a maximum of 3 and a progress of 0.5 it
  // is 2. It multiplies the whole drag since the press, not just the latest move.
  sliderSpeed = 1.0f + (maxSliderSpeed - 1.0f) * sliderProgress;
  const float factor = scale.x != 0.0f ? 2.0f / scale.x * sliderSpeed : 0.0f;
  const engine::Vector3 drag = (eventData.Position - eventData.PressPosition) * factor;
  // This is the squared track length, so dividing the dot product by it gives the fraction of the
  // track covered. For the track (200, 0), a scaled drag of (50, 30) gives 50 * 200 / 40000 =
  // 0.25, and the sideways 30 has no effect.
  const float length = direction.x * direction.x + direction.y * direction.y;
  // A track of no length is done with the first drag.
  const float along = length > 0.0f ? (drag.x * direction.x + drag.y * direction.y) / length : 1.0f;
  sliderProgress = std::clamp(along, 0.0f, 1.0f);
  OnValueChanged(true);
}

void SwipeBubbleGraphicComponent::OnValueChanged(bool playSound) {
  // A step back, say from 0.5 to 0.3, is put back to 0.5 and ends here without sound or movement.
  // The one exception is the reset made by Work.
  if (sliderProgress < previousSliderValue) {
    if (needSliderReset) {
      needSliderReset = false;
    } else {
      sliderProgress = previousSliderValue;
      return;
    }
  } else {
    needSliderReset = false;
  }
  previousSliderValue = sliderProgress;
  const engine::Vector2 scale = MarkerCanvas::CanvasScale();
  if (icon) {
    icon->transform()->SetPosition(transform()->Position() + direction * (sliderProgress * scale.x));
  }
  if (sliderBackground) {
    sliderBackground->SetWidth(sliderProgress * sliderWidth);
  }
  if (playSound) {
    PlaySound(SoundLabel::Swipe_Continuous);
  }
  if (sliderProgress >= 1.0f) {
    // Disposed before the report so that the limit cannot add a miss after the score.
    DisposeHandle(additionalLifeTimeTimer);
    Report(savedScore);
  }
}

void SwipeBubbleGraphicComponent::OnPointerUp(const TapData&) {
  if (continuousEffect) {
    continuousEffect->HideEffect();
  }
  stoppedInteractingOnce = true;
  DisposeHandle(additionalLifeTimeTimer);
  Report(-1.0f);
}

platform::tween::TweenPtr SwipeBubbleGraphicComponent::Hide() {
  if (continuousEffect) {
    continuousEffect->HideEffect();
  }
  if (sliderBackgroundIcon) {
    MarkerTweens::Fade(sliderBackgroundIcon.Get(), 0.0f, fadeOutTime);
  }
  // The caller gets the base class's tween, not the end icon's fade started above.
  return BaseBubbleGraphicComponent::Hide();
}

void SwipeBubbleGraphicComponent::ResetAnimations() {
  BaseBubbleGraphicComponent::ResetAnimations();
  if (continuousEffect) {
    continuousEffect->HideEffect();
  }
  if (sliderBackgroundIcon) {
    KillTweens(sliderBackgroundIcon.Get());
    sliderBackgroundIcon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (slider) {
    Tweens::Kill(slider.Get());
  }
}

void SwipeBubbleGraphicComponent::Dispose() {
  // Stops the pending limit before the base class lets go of its own state.
  DisposeHandle(additionalLifeTimeTimer);
  BaseBubbleGraphicComponent::Dispose();
}

} // namespace Marivel::GUI::QTEMarkers::Bubble

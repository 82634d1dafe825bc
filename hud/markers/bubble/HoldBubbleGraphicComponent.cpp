/*
 * Scores a press by when it starts, but reports that score only after it has been held long
 * enough. OnPointerDown saves the score, swaps the life-time clock for a timer based on the goal
 * time and runs HoldTick on every frame. HoldTick reports the saved score at the goal, and
 * OnPointerUp reports either that score or a miss. Both ask HoldProgress, one with the frame's
 * time and the other with the release time. Work clears the saved state for the next showing.
 */
#include "hud/markers/bubble/HoldBubbleGraphicComponent.h"

#include "battle/rating/EventsResultFactory.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/time/GameClock.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/MainThreadScheduler.h"

#include <algorithm>
#include <vector>

namespace Marivel::GUI::QTEMarkers::Bubble {

void HoldBubbleGraphicComponent::Init(BaseEventView& ownerView) {
  BaseBubbleGraphicComponent::Init(ownerView);
  // The progress effect starts hidden.
  if (progressEffect) {
    progressEffect->SetActive(true);
    progressEffect->SetActive(false);
  }
}

void HoldBubbleGraphicComponent::CreateEffect() {
  if (feedbackView) {
    feedbackView->Init(EffectType::HoldFinal, QTEType::Bubble);
  }
  if (continuousEffect) {
    continuousEffect->Init(EffectType::Hold, QTEType::Bubble);
  }
}

void HoldBubbleGraphicComponent::CreateAppearance() {
  if (!markerSprites.has_value()) {
    return;
  }
  ApplySprite(icon.Get(), markerSprites->Hold());
  ApplySprite(frame.Get(), markerSprites->HoldFrame());
  ApplySprite(abilityIcon.Get(), markerSprites->HoldAbility());
}

void HoldBubbleGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseBubbleGraphicComponent::Work(shownTarget, ownerView);
  // Timers of the last showing must not answer for this one.
  DisposeHandle(additionalLifeTimeTimer);
  DisposeHandle(interactTimer);
  savedScore = -1.0f;
  holdTimeSpent = 0.0f;
  addedTime = false;
}

void HoldBubbleGraphicComponent::OnPointerDown(const TapData&) {
  interactedOnce = true;
  // Score and press time are both taken at finger-down and kept: pressed at ratio 0.8 with a goal
  // time of 2 s, the marker reports 0.8 two seconds later.
  savedScore = GetScore();
  pressedAt = engine::GameClock::Now();
  holdTimeSpent = 0.0f;
  if (frame) {
    frame->SetColor(transparent);
  }
  if (continuousEffect) {
    continuousEffect->ShowEffect(true);
  }
  StartProgressEffect();
  if (feedbackView) {
    if (auto record = EventsResultFactory::GetResultRecord(savedScore, QTEType::Bubble, EventRating::Miss,
                                                           EventRating::Perfect)) {
      feedbackView->ShowReaction(record->Rating(), true, -1.0f);
    }
    feedbackView->transform()->SetPosition(IconPosition());
  }
  if (!addedTime) {
    addedTime = true;
    // From the first press the goal time, not the life time, limits the marker.
    StopFrameClock();
    DisposeHandle(additionalLifeTimeTimer);
    // A goal of 2 s gives a limit of 3 s; a negative goal or no target counts as 0 and gives 1 s.
    const float limit = std::max(target != nullptr ? target->GoalTime() : 0.0f, 0.0f) + EXTRA_TIME;
    engine::Ref<HoldBubbleGraphicComponent> self(this);
    additionalLifeTimeTimer = platform::rx::MainThreadScheduler::Schedule(limit, [self] {
      if (self) {
        self->Report(-1.0f);
      }
    });
  }
  // A repeated press replaces the running tick, so two do not run side by side.
  DisposeHandle(interactTimer);
  engine::Ref<HoldBubbleGraphicComponent> self(this);
  interactTimer = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (self) {
          self->HoldTick();
        }
      },
      this);
}

float HoldBubbleGraphicComponent::HoldProgress(double moment) {
  // Stores the held time as well as returning the share, and counts a moment before the press as
  // 0. Pressed at 5.0 with a goal of 2 s, moment 5.5 gives 0.25.
  holdTimeSpent = std::max(static_cast<float>(moment - pressedAt), 0.0f);
  const float goalTime = target != nullptr ? target->GoalTime() : 0.0f;
  // A hold without a goal time is done in the first frame that moves the clock.
  return goalTime > 0.0f ? std::clamp(holdTimeSpent / goalTime, 0.0f, 1.0f) : (holdTimeSpent > 0.0f ? 1.0f : 0.0f);
}

void HoldBubbleGraphicComponent::HoldTick() {
  if (target == nullptr) {
    return;
  }
  if (HoldProgress(engine::Time::TimeSinceStart()) >= 1.0f) {
    // Cancelled before reporting, so the timer cannot add a miss to a finished hold.
    DisposeHandle(additionalLifeTimeTimer);
    Report(savedScore);
  }
  PlaySound(SoundLabel::Hold_Continuous);
}

void HoldBubbleGraphicComponent::StartProgressEffect() {
  if (!progressEffect) {
    return;
  }
  const float goalTime = target != nullptr ? target->GoalTime() : 0.0f;
  std::vector<engine::ParticleSystem*> systems;
  // The effect is normally still inactive here, so inactive children have to be included.
  progressEffect->GetComponentsInChildren<engine::ParticleSystem>(systems, engine::IncludeInactive::Yes);
  for (engine::ParticleSystem* system : systems) {
    // One cycle of the effect lasts the hold.
    system->Main().simulationSpeed = goalTime > 0.0f ? system->Main().duration / goalTime : 1.0f;
  }
  progressEffect->SetActive(true);
  if (auto* root = progressEffect->GetComponent<engine::ParticleSystem>()) {
    root->Clear();
    root->Play();
  }
}

void HoldBubbleGraphicComponent::HideProgressEffect() {
  if (progressEffect) {
    progressEffect->SetActive(false);
  }
}

void HoldBubbleGraphicComponent::OnPointerUp(const TapData&) {
  // Let go after the goal time (by the finger's own times): the hold was finished first, so it
  // answers as the hold clock would have, and the release that follows changes nothing.
  const bool holding = interactTimer != nullptr && target != nullptr;
  // Pressed at 5.0 and lifted at 7.01 with a goal of 2 s, the hold counts even if no tick has seen
  // it finish. Without a goal time only HoldTick can finish it.
  if (holding && target->GoalTime() > 0.0f && HoldProgress(engine::GameClock::Now()) >= 1.0f) {
    DisposeHandle(additionalLifeTimeTimer);
    DisposeHandle(interactTimer);
    Report(savedScore);
    return;
  }
  holdTimeSpent = 0.0f;
  stoppedInteractingOnce = true;
  if (continuousEffect) {
    continuousEffect->HideEffect();
  }
  HideProgressEffect();
  DisposeHandle(interactTimer);
  DisposeHandle(additionalLifeTimeTimer);
  Report(-1.0f);
}

platform::tween::TweenPtr HoldBubbleGraphicComponent::Hide() {
  if (continuousEffect) {
    continuousEffect->HideEffect();
  }
  HideProgressEffect();
  // A finger still down would otherwise keep HoldTick reporting for a hidden marker.
  DisposeHandle(interactTimer);
  return BaseBubbleGraphicComponent::Hide();
}

void HoldBubbleGraphicComponent::ResetAnimations() {
  BaseBubbleGraphicComponent::ResetAnimations();
  if (continuousEffect) {
    continuousEffect->HideEffect();
  }
  HideProgressEffect();
}

void HoldBubbleGraphicComponent::Dispose() {
  // The timers go first, so neither is left to fire after the base is disposed.
  DisposeHandle(additionalLifeTimeTimer);
  DisposeHandle(interactTimer);
  BaseBubbleGraphicComponent::Dispose();
}

} // namespace Marivel::GUI::QTEMarkers::Bubble

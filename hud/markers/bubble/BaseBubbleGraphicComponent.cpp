/*
 * Times, animates and scores a bubble marker through one showing. Work resets the reused visuals,
 * starts the fade-in and fixes touchableAt; from then on a per-frame callback updates timeSpent
 * and reports misses. Shown starts the closing ring and moves it forward to match that clock, so
 * it has to follow Work. GetScore measures from the same touchableAt, which keeps ring, miss and
 * score in step. Hide ends the showing and returns the canvas fade.
 */
#include "hud/markers/bubble/BaseBubbleGraphicComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/time/GameClock.h"
#include "foundation/application/LiveSettings.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>

namespace Marivel::GUI::QTEMarkers::Bubble {

using platform::tween::Ease;
using platform::tween::TransformTweens;
using platform::tween::Tweens;

void BaseBubbleGraphicComponent::SetParts(const Parts& parts) {
  MarkerGraphicComponent::SetParts(parts);
  frame = parts.frame;
  index = parts.index;
}

// Copies the sprites into markerSprites, or empties it when the settings or their record are
// missing, so an earlier set is not reused. The result tells whether there are sprites to apply.
bool BaseBubbleGraphicComponent::TakeSprites(const LiveSettings* settings) {
  const auto* sprites = settings != nullptr ? settings->BubbleMarkerSprites() : nullptr;
  if (sprites != nullptr) {
    markerSprites = *sprites;
  } else {
    markerSprites.reset();
  }
  ChangeIndexColor();
  return markerSprites.has_value();
}

void BaseBubbleGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BeginShowing(shownTarget, ownerView);
  if (target == nullptr) {
    return;
  }
  if (target->LifeTime() <= 0.0f) {
    engine::Debug::LogWarning("Bubble marker: event " + std::to_string(target->Index()) +
                              " has no life time; it is rated as soon as it can be touched");
  }
  const bool showsIndex = target->EventType() != EventTypes::Hold && target->EventType() != EventTypes::Swipe;
  if (index) {
    index->gameObject()->SetActive(showsIndex);
  }
  // A newer marker is drawn below the ones already shown.
  gameObject()->SetAsFirstSibling();
  // Must run before the fades and scale tweens below are started, since it kills the tweens of
  // these same graphics.
  ResetAnimations();

  // Growth starts with the fade-in but has to last until the ring closes: with a life time of 1.3
  // s and a fade-in of 0.7 s it takes 2.0 s.
  const float growTime = target->LifeTime() + MARKER_FADE_IN_TIME;
  if (icon) {
    FadeIn(icon.Get());
    TransformTweens::Scale(icon->transform(), targetScale, growTime);
  }
  if (target->Ability() && abilityIcon) {
    FadeIn(abilityIcon.Get());
    TransformTweens::Scale(abilityIcon->transform(), targetScale, growTime);
  }
  if (index) {
    index->SetText(std::to_string(target->Index()));
    FadeIn(index.Get());
  }
  FadeInCanvas();

  // The clock starts when the marker was due: a showing that comes late in a frame is that much
  // further along, so its life does not depend on the frame rate.
  touchableAt = engine::GameClock::Now() + MARKER_FADE_IN_TIME;
  // Negative until the marker is touchable: due at 10.00 and handled in a frame at 10.02, with a
  // 0.7 s fade-in, it starts at -0.68.
  timeSpent = TimeSpentAt(engine::Time::TimeSinceStart());
  StopFrameClock();
  engine::Ref<BaseBubbleGraphicComponent> self(this);
  frameClock = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (!self || self->target == nullptr) {
          return;
        }
        self->timeSpent = self->TimeSpentAt(engine::Time::TimeSinceStart());
        if (self->timeSpent >= self->target->LifeTime()) {
          self->Report(-1.0f);
        }
      },
      this);
}

void BaseBubbleGraphicComponent::ResetAnimations() {
  if (canvasGroup) {
    Tweens::Kill(canvasGroup.Get());
    canvasGroup->SetAlpha(0.0f);
  }
  for (engine::Graphic* graphic :
       {static_cast<engine::Graphic*>(frame.Get()), static_cast<engine::Graphic*>(index.Get()),
        static_cast<engine::Graphic*>(icon.Get()), static_cast<engine::Graphic*>(abilityIcon.Get())}) {
    if (graphic != nullptr) {
      KillTweens(graphic);
      graphic->SetColor(transparent);
    }
  }
  // The loop above overwrote the index colour, so it has to be set again afterwards.
  ChangeIndexColor();
  if (icon) {
    icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (abilityIcon) {
    abilityIcon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  // Touches stay off until the location component's Shown turns them on.
  if (view) {
    view->SetIsInteractable(false);
  }
}

void BaseBubbleGraphicComponent::Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  MarkerGraphicComponent::Shown(shownTarget, ownerView);
  if (frame && target != nullptr) {
    MarkerTweens::Fade(frame.Get(), 1.0f, 0.2f);
    frame->transform()->SetLocalScale({4.0f, 4.0f, 4.0f});
    const platform::tween::TweenPtr ring = TransformTweens::Scale(frame->transform(), targetScale, target->LifeTime());
    ring->SetEase(Ease::Linear);
    CatchUpWithClock(*ring);
  }
}

void BaseBubbleGraphicComponent::CatchUpWithClock(platform::tween::Tween& ring) const {
  // The fade-in ends on a frame, after the ratio clock has started: the ring closes with the clock.
  const float lateBy = target != nullptr ? std::min(TimeSpentAt(engine::GameClock::Now()), target->LifeTime()) : 0.0f;
  // A negative value means the ring started before the clock reached 0, and it is left at its
  // start. With a life time of 2 s, starting 0.03 s late moves the ring to 0.03 s.
  if (lateBy > 0.0f) {
    ring.Goto(lateBy, platform::tween::AndPlay::Yes);
  }
}

float BaseBubbleGraphicComponent::TimeSpentAt(double moment) const { return static_cast<float>(moment - touchableAt); }

float BaseBubbleGraphicComponent::GetScore() const {
  if (target == nullptr) {
    return -1.0f;
  }
  // As of the moment being handled: a touch is rated when the finger came down.
  const float spent = TimeSpentAt(engine::GameClock::Now());
  const float lifeTime = target->LifeTime();
  if (lifeTime <= 0.0f) {
    // Without a life time the ring is closed the moment the marker can be touched.
    return spent >= 0.0f ? 1.0f : -1.0f;
  }
  // Not clamped: a life time of 1.2 s touched 0.9 s in gives 0.75, and a moment during the fade-in
  // gives a negative value.
  const float score = spent / lifeTime;
  if (score > 1.0f) {
    engine::Debug::LogWarning("Event score turned out to be greater than 1");
  }
  return score;
}

platform::tween::TweenPtr BaseBubbleGraphicComponent::Hide() {
  StopShowing();
  for (engine::Graphic* graphic :
       {static_cast<engine::Graphic*>(icon.Get()), static_cast<engine::Graphic*>(frame.Get()),
        static_cast<engine::Graphic*>(index.Get())}) {
    if (graphic != nullptr) {
      MarkerTweens::Fade(graphic, 0.0f, fadeOutTime);
    }
  }
  // The ability icon is faded in only for events with an ability, so only those need it faded out.
  if (target != nullptr && target->Ability() && abilityIcon) {
    MarkerTweens::Fade(abilityIcon.Get(), 0.0f, fadeOutTime);
  }
  return FadeOutCanvas();
}

void BaseBubbleGraphicComponent::ChangeIndexColor() {
  if (index && markerSprites.has_value()) {
    index->SetColor(markerSprites->IndexColor());
  }
}

// Fades run on the graphic and scaling on its transform, so killing the tweens of just one would
// leave the other's running.
void BaseBubbleGraphicComponent::KillTweens(engine::Graphic* graphic) {
  if (graphic != nullptr) {
    Tweens::Kill(graphic);
    Tweens::Kill(graphic->transform());
  }
}

} // namespace Marivel::GUI::QTEMarkers::Bubble

#include "hud/markers/bubble/BaseBubbleGraphicComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/time/GameClock.h"
#include "foundation/application/LiveSettings.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "battle/abilities/AbilityFXManager.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerCanvas.h"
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
  icon = parts.icon;
  interactable = parts.interactable;
  frame = parts.frame;
  abilityIcon = parts.abilityIcon;
  index = parts.index;
  feedbackView = parts.feedbackView;
  canvasGroup = parts.canvasGroup;
}

void BaseBubbleGraphicComponent::Init(BaseEventView& ownerView) {
  // Read again on every Init, so the preview shows a newly chosen set at once.
  const LiveSettings* settings = MarkerCanvas::ApplicationLiveSettings();
  const auto* sprites = settings != nullptr ? settings->BubbleMarkerSprites() : nullptr;
  if (sprites != nullptr) {
    markerSprites = *sprites;
  } else {
    markerSprites.reset();
    engine::Debug::LogWarning("Bubble marker: no sprite set is chosen; the template's sprites stay");
  }
  ChangeIndexColor();
  view = &ownerView;
  CreateEffect();
  CreateAppearance();
  TurnInteractable(ownerView.IsInteractable());
}

void BaseBubbleGraphicComponent::CreateEffect() {}

void BaseBubbleGraphicComponent::CreateAppearance() {}

void BaseBubbleGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  interactedOnce = false;
  stoppedInteractingOnce = false;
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
  ResetAnimations();

  const float growTime = target->LifeTime() + MARKER_FADE_IN_TIME;
  if (icon) {
    MarkerTweens::Fade(icon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
    TransformTweens::Scale(icon->transform(), targetScale, growTime);
  }
  if (target->Ability() && abilityIcon) {
    MarkerTweens::Fade(abilityIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
    TransformTweens::Scale(abilityIcon->transform(), targetScale, growTime);
  }
  if (index) {
    index->SetText(std::to_string(target->Index()));
    MarkerTweens::Fade(index.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  engine::Ref<BaseBubbleGraphicComponent> self(this);
  auto fadeIn = canvasGroup ? MarkerTweens::Fade(canvasGroup.Get(), 1.0f, MARKER_FADE_IN_TIME) : nullptr;
  if (fadeIn != nullptr) {
    fadeIn->SetEase(Ease::InQuint);
    fadeIn->OnComplete([self] {
      if (self && self->view) {
        self->Shown(self->target, *self->view);
      }
    });
  }

  // The clock starts when the marker was due: a showing that comes late in a frame is that much
  // further along, so its life does not depend on the frame rate.
  touchableAt = engine::GameClock::Now() + MARKER_FADE_IN_TIME;
  timeSpent = TimeSpentAt(engine::Time::TimeSinceStart());
  StopTimer();
  timeSpentTimer = platform::rx::FrameStreams::EveryUpdate(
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
  ChangeIndexColor();
  if (icon) {
    icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (abilityIcon) {
    abilityIcon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (view) {
    view->SetIsInteractable(false);
  }
}

void BaseBubbleGraphicComponent::Shown(const EventModelPtr&, BaseEventView& ownerView) {
  ownerView.Shown();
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
  const float score = spent / lifeTime;
  if (score > 1.0f) {
    engine::Debug::LogWarning("Event score turned out to be greater than 1");
  }
  return score;
}

platform::tween::TweenPtr BaseBubbleGraphicComponent::Hide() {
  if (view) {
    view->SetIsInteractable(false);
  }
  StopTimer();
  if (canvasGroup) {
    // A fade-in still running must not end by making the hiding marker touchable.
    Tweens::Kill(canvasGroup.Get());
  }
  for (engine::Graphic* graphic :
       {static_cast<engine::Graphic*>(icon.Get()), static_cast<engine::Graphic*>(frame.Get()),
        static_cast<engine::Graphic*>(index.Get())}) {
    if (graphic != nullptr) {
      MarkerTweens::Fade(graphic, 0.0f, fadeOutTime);
    }
  }
  if (target != nullptr && target->Ability() && abilityIcon) {
    MarkerTweens::Fade(abilityIcon.Get(), 0.0f, fadeOutTime);
  }
  if (!canvasGroup) {
    return nullptr;
  }
  return MarkerTweens::Fade(canvasGroup.Get(), 0.0f, fadeOutTime);
}

void BaseBubbleGraphicComponent::TurnInteractable(bool value) {
  if (interactable) {
    interactable->SetRaycastTarget(value);
  }
}

void BaseBubbleGraphicComponent::ShowResultEffect(const EventResult& result) {
  if (feedbackView && view) {
    feedbackView->Show(
        EventFeedbackViewData(result.EventRating, result.Score, view->IconPosition(), view->Direction()));
  }
}

void BaseBubbleGraphicComponent::ShowAbilityEffect(const std::string& abilityName) {
  if (view) {
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->IconPosition());
  }
}

void BaseBubbleGraphicComponent::ShowMainEffect(bool continuous) {
  if (feedbackView) {
    feedbackView->ShowEffect(continuous);
    feedbackView->transform()->SetPosition(IconPosition());
  }
}

void BaseBubbleGraphicComponent::ChangeIndexColor() {
  if (index && markerSprites.has_value()) {
    index->SetColor(markerSprites->IndexColor());
  }
}

void BaseBubbleGraphicComponent::StopTimer() { DisposeHandle(timeSpentTimer); }

void BaseBubbleGraphicComponent::Dispose() {
  StopTimer();
  if (feedbackView) {
    feedbackView->Dispose();
  }
}

void BaseBubbleGraphicComponent::Destroy() {
  Dispose();
  engine::Object::Destroy(this);
}

void BaseBubbleGraphicComponent::OnDestroy() { Dispose(); }

engine::GameObject* BaseBubbleGraphicComponent::Icon() const { return icon ? icon->gameObject() : nullptr; }

engine::Vector3 BaseBubbleGraphicComponent::IconPosition() const {
  return icon ? icon->transform()->Position() : transform()->Position();
}

void BaseBubbleGraphicComponent::OnPointerDown(engine::PointerEventData& eventData) {
  OnPointerDown(ToTapData(eventData));
}

void BaseBubbleGraphicComponent::OnPointerUp(engine::PointerEventData& eventData) { OnPointerUp(ToTapData(eventData)); }

void BaseBubbleGraphicComponent::OnDrag(engine::PointerEventData& eventData) { OnDrag(ToTapData(eventData)); }

TapData BaseBubbleGraphicComponent::ToTapData(const engine::PointerEventData& eventData) {
  return TapData(engine::Vector3{eventData.position.x, eventData.position.y, 0.0f},
                 engine::Vector3{eventData.pressPosition.x, eventData.pressPosition.y, 0.0f},
                 eventData.CurrentRaycastObject());
}

void BaseBubbleGraphicComponent::ApplySprite(engine::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) {
    image->SetSprite(sprite);
  }
}

void BaseBubbleGraphicComponent::PlaySound(SoundLabel label) {
  engine::SafeInvoke("marker sound", [label] {
    Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(
        SoundsPlayerEvents::SoundEffectLabelPlay, label);
  });
}

void BaseBubbleGraphicComponent::DisposeHandle(platform::rx::DisposablePtr& handle) {
  if (handle != nullptr) {
    handle->Dispose();
    handle.reset();
  }
}

void BaseBubbleGraphicComponent::KillTweens(engine::Graphic* graphic) {
  if (graphic != nullptr) {
    Tweens::Kill(graphic);
    Tweens::Kill(graphic->transform());
  }
}

void BaseBubbleGraphicComponent::Report(float score) {
  if (view) {
    view->OnInteract(score);
  }
}

} // namespace Marivel::GUI::QTEMarkers::Bubble

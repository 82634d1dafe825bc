#include "hud/markers/reflect/BaseReflectGraphicComponent.h"

#include "battle/abilities/AbilityFXManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "foundation/application/LiveSettings.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/markers/reflect/ReflectLocationComponent.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Marivel::GUI::QTEMarkers::Reflect {

using platform::tween::Ease;
using platform::tween::Tweens;
using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void BaseReflectGraphicComponent::SetParts(const Parts& parts) {
  icon = parts.icon;
  interactable = parts.interactable;
  abilityIcon = parts.abilityIcon;
  specialEffect = parts.specialEffect;
  feedbackView = parts.feedbackView;
  specialIcon = parts.specialIcon;
  canvasGroup = parts.canvasGroup;
}

void BaseReflectGraphicComponent::Init(BaseEventView& ownerView) {
  const LiveSettings* settings = MarkerCanvas::ApplicationLiveSettings();
  const auto* sprites = settings != nullptr ? settings->ReflectMarkerSprites() : nullptr;
  if (sprites != nullptr) {
    markerSprites = *sprites;
  } else {
    markerSprites.reset();
    engine::Debug::LogWarning("Reflect marker: no sprite set is chosen; the template's sprites stay");
  }
  view = &ownerView;
  CreateEffect();
  CreateAppearance();
  TurnInteractable(ownerView.IsInteractable());
}

void BaseReflectGraphicComponent::CreateEffect() {
  if (feedbackView) {
    feedbackView->Init(EffectType::Tap, QTEType::Reflect);
  }
}

void BaseReflectGraphicComponent::CreateAppearance() {
  if (!markerSprites.has_value()) {
    return;
  }
  if (abilityIcon && !markerSprites->ability.empty()) {
    abilityIcon->SetSprite(markerSprites->ability);
  }
  if (specialIcon && !markerSprites->x2.empty()) {
    specialIcon->SetSprite(markerSprites->x2);
  }
}

void BaseReflectGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  interactedOnce = false;
  stoppedInteractingOnce = false;
  gameObject()->SetAsFirstSibling();
  ResetAnimations();
  if (target == nullptr) {
    return;
  }
  if (icon) {
    MarkerTweens::Fade(icon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (target->Lives() > 1) {
    if (specialEffect) {
      specialEffect->gameObject()->SetActive(true);
      specialEffect->Play();
    }
    if (specialIcon) {
      MarkerTweens::Fade(specialIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
    }
  }
  if (target->Ability() && abilityIcon) {
    MarkerTweens::Fade(abilityIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  engine::Ref<BaseReflectGraphicComponent> self(this);
  if (canvasGroup) {
    MarkerTweens::Fade(canvasGroup.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint).OnComplete([self] {
      if (self && self->view) {
        self->Shown(self->target, *self->view);
      }
    });
  }
  const float bottomEdge = SlotField::BottomEdgeY();
  StopDestroyChecker();
  destroyChecker = platform::rx::FrameStreams::EveryUpdate(
      [self, bottomEdge] {
        if (self && self->IconPosition().y < bottomEdge) {
          self->Report(-1.0f);
        }
      },
      this);
}

void BaseReflectGraphicComponent::ResetAnimations() {
  if (canvasGroup) {
    Tweens::Complete(canvasGroup.Get());
    canvasGroup->SetAlpha(0.0f);
  }
  SlotMarkerSupport::Reset(icon.Get(), transparent);
  SlotMarkerSupport::Reset(specialIcon.Get(), transparent);
  SlotMarkerSupport::Reset(abilityIcon.Get(), transparent);
  if (view) {
    view->SetIsInteractable(false);
  }
  TurnInteractable(false);
}

void BaseReflectGraphicComponent::Shown(const EventModelPtr&, BaseEventView& ownerView) { ownerView.Shown(); }

void BaseReflectGraphicComponent::SecondPass(const EventModelPtr&, BaseEventView&) {
  if (specialIcon) {
    Tweens::Complete(specialIcon.Get());
    specialIcon->SetColor(engine::Color::White());
    MarkerTweens::Fade(specialIcon.Get(), 0.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (specialEffect) {
    specialEffect->gameObject()->SetActive(false);
  }
}

platform::tween::TweenPtr BaseReflectGraphicComponent::Hide() {
  if (view) {
    view->SetIsInteractable(false);
  }
  StopDestroyChecker();
  if (icon) {
    MarkerTweens::Fade(icon.Get(), 0.0f, fadeOutTime);
  }
  if (target != nullptr && target->Ability() && abilityIcon) {
    MarkerTweens::Fade(abilityIcon.Get(), 0.0f, fadeOutTime);
  }
  if (!canvasGroup) {
    return nullptr;
  }
  // A fade-in still running must not start the motion after the hiding began.
  Tweens::Kill(canvasGroup.Get());
  return MarkerTweens::Fade(canvasGroup.Get(), 0.0f, fadeOutTime);
}

engine::Vector3 BaseReflectGraphicComponent::IconPositionNow() const {
  const ReflectLocationComponent* location = Location();
  if (location == nullptr) {
    return IconPosition();
  }
  return IconPosition() + (location->PositionAt(engine::GameClock::Now()) - location->Position());
}

float BaseReflectGraphicComponent::GetScore() const {
  const float band = SlotField::SlotWidth() * MarkerCanvas::CanvasScale().x * 1.5f;
  if (!(band > 0.0f)) {
    engine::Debug::LogWarning("Reflect marker: the slot row has no size; the press counts as a miss");
    return -1.0f;
  }
  // Always against target slot 0, whatever the event names.
  return 1.0f - std::fabs(IconPositionNow().y - SlotField::TargetSlotPosition(0).y) / band;
}

IGraphicComponent::MarkerRecordPtr BaseReflectGraphicComponent::UpdateSprites(int comboLevel) {
  if (!markerSprites.has_value()) {
    return nullptr;
  }
  MarkerRecordPtr row = SlotMarkerSupport::RowFor(markerSprites->Table(), comboLevel, QTEType::Reflect);
  if (row == nullptr) {
    return nullptr;
  }
  const EventTypes type = target != nullptr ? target->EventType() : EventType();
  const std::string sprite = SlotMarkerSupport::IconOf(*row, QTEType::Reflect, type);
  if (icon && !sprite.empty()) {
    icon->SetSprite(sprite);
  }
  return row;
}

void BaseReflectGraphicComponent::TurnInteractable(bool value) {
  if (interactable) {
    interactable->SetRaycastTarget(value);
  }
}

void BaseReflectGraphicComponent::ShowEffect() {
  if (feedbackView) {
    feedbackView->ShowEffect(false);
    feedbackView->transform()->SetPosition(IconPosition());
  }
}

void BaseReflectGraphicComponent::ShowResultEffect(const EventResult& result) {
  if (feedbackView && view) {
    feedbackView->Show(
        EventFeedbackViewData(result.EventRating, result.Score, view->IconPosition(), view->Direction()));
  }
}

void BaseReflectGraphicComponent::ShowAbilityEffect(const std::string& abilityName) {
  if (view) {
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->IconPosition());
  }
}

void BaseReflectGraphicComponent::StopDestroyChecker() { SlotMarkerSupport::DisposeHandle(destroyChecker); }

void BaseReflectGraphicComponent::Dispose() {
  StopDestroyChecker();
  if (feedbackView) {
    feedbackView->Dispose();
  }
}

void BaseReflectGraphicComponent::Destroy() {
  Dispose();
  engine::Object::Destroy(this);
}

engine::GameObject* BaseReflectGraphicComponent::Icon() const { return icon ? icon->gameObject() : nullptr; }

engine::Vector3 BaseReflectGraphicComponent::IconPosition() const {
  return icon ? icon->transform()->Position() : transform()->Position();
}

ReflectLocationComponent* BaseReflectGraphicComponent::Location() const {
  return view ? dynamic_cast<ReflectLocationComponent*>(view->LocationComponent()) : nullptr;
}

void BaseReflectGraphicComponent::Report(float score) {
  if (view) {
    view->OnInteract(score);
  }
}

void BaseReflectGraphicComponent::OnPointerDown(engine::PointerEventData& eventData) {
  OnPointerDown(SlotMarkerSupport::ToTapData(eventData));
}

void BaseReflectGraphicComponent::OnPointerUp(engine::PointerEventData& eventData) {
  OnPointerUp(SlotMarkerSupport::ToTapData(eventData));
}

void BaseReflectGraphicComponent::OnDrag(engine::PointerEventData& eventData) {
  OnDrag(SlotMarkerSupport::ToTapData(eventData));
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

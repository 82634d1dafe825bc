#include "hud/markers/waterfall/BaseLineGraphicComponent.h"

#include "battle/abilities/AbilityFXManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "foundation/application/LiveSettings.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/markers/waterfall/LineLocationComponent.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Marivel::GUI::QTEMarkers::Line {

using platform::tween::Ease;
using platform::tween::Tweens;
using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void BaseLineGraphicComponent::SetParts(const Parts& parts) {
  icon = parts.icon;
  interactable = parts.interactable;
  abilityIcon = parts.abilityIcon;
  link = parts.link;
  feedbackView = parts.feedbackView;
  canvasGroup = parts.canvasGroup;
}

void BaseLineGraphicComponent::Init(BaseEventView& ownerView) {
  const LiveSettings* settings = MarkerCanvas::ApplicationLiveSettings();
  const auto* sprites = settings != nullptr ? settings->WaterfallMarkerSprites() : nullptr;
  if (sprites != nullptr) {
    markerSprites = *sprites;
  } else {
    markerSprites.reset();
    engine::Debug::LogWarning("Waterfall marker: no sprite set is chosen; the template's sprites stay");
  }
  view = &ownerView;
  CreateEffect();
  CreateAppearance();
  TurnInteractable(ownerView.IsInteractable());
}

void BaseLineGraphicComponent::CreateEffect() {
  if (feedbackView) {
    feedbackView->Init(EffectType::Tap, QTEType::Waterfall);
  }
}

void BaseLineGraphicComponent::CreateAppearance() {
  if (markerSprites.has_value() && abilityIcon && !markerSprites->ability.empty()) {
    abilityIcon->SetSprite(markerSprites->ability);
  }
}

void BaseLineGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  interactedOnce = false;
  stoppedInteractingOnce = false;
  // A link of the last showing goes first: it also makes the icon opaque, which the fade-in below
  // then takes from transparent again.
  Unlink();
  // A newer marker is drawn below the ones already shown.
  gameObject()->SetAsFirstSibling();
  ResetAnimations();
  if (target == nullptr) {
    return;
  }
  if (icon) {
    MarkerTweens::Fade(icon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (target->Ability() && abilityIcon) {
    MarkerTweens::Fade(abilityIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (canvasGroup) {
    engine::Ref<BaseLineGraphicComponent> self(this);
    MarkerTweens::Fade(canvasGroup.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint).OnComplete([self] {
      if (self && self->view) {
        self->Shown(self->target, *self->view);
      }
    });
  }
  const float bottomEdge = SlotField::BottomEdgeY();
  StopDestroyChecker();
  engine::Ref<BaseLineGraphicComponent> self(this);
  destroyChecker = platform::rx::FrameStreams::EveryUpdate(
      [self, bottomEdge] {
        if (self && self->IconPosition().y < bottomEdge) {
          self->Report(-1.0f);
        }
      },
      this);
}

void BaseLineGraphicComponent::ResetAnimations() {
  if (canvasGroup) {
    Tweens::Complete(canvasGroup.Get());
    canvasGroup->SetAlpha(0.0f);
  }
  SlotMarkerSupport::Reset(icon.Get(), transparent);
  SlotMarkerSupport::Reset(abilityIcon.Get(), transparent);
  if (view) {
    view->SetIsInteractable(false);
  }
}

void BaseLineGraphicComponent::Shown(const EventModelPtr&, BaseEventView& ownerView) { ownerView.Shown(); }

platform::tween::TweenPtr BaseLineGraphicComponent::Hide() {
  if (view) {
    view->SetIsInteractable(false);
  }
  StopDestroyChecker();
  Unlink();
  if (!canvasGroup) {
    return nullptr;
  }
  // A fade-in still running must not go on to a Shown after the hiding began.
  Tweens::Kill(canvasGroup.Get());
  return MarkerTweens::Fade(canvasGroup.Get(), 0.0f, fadeOutTime);
}

engine::Vector3 BaseLineGraphicComponent::IconPositionNow() const {
  const LineLocationComponent* location = Location();
  if (location == nullptr) {
    return IconPosition();
  }
  return IconPosition() + (location->EndPointAt(engine::GameClock::Now()) - location->EndPoint());
}

float BaseLineGraphicComponent::GetScore() const {
  if (target == nullptr) {
    return -1.0f;
  }
  const float band = SlotField::SlotWidth() * MarkerCanvas::CanvasScale().x * 1.5f;
  if (!(band > 0.0f)) {
    engine::Debug::LogWarning("Waterfall marker: the slot row has no size; the press counts as a miss");
    return -1.0f;
  }
  const engine::Vector3 slot = SlotField::TargetSlotPosition(target->FirstTargetSlotIndex());
  return 1.0f - std::fabs(IconPositionNow().y - slot.y) / band;
}

IGraphicComponent::MarkerRecordPtr BaseLineGraphicComponent::UpdateSprites(int comboLevel) {
  if (!markerSprites.has_value()) {
    return nullptr;
  }
  MarkerRecordPtr row = SlotMarkerSupport::RowFor(markerSprites->Table(), comboLevel, QTEType::Waterfall);
  if (row == nullptr) {
    return nullptr;
  }
  const EventTypes type = target != nullptr ? target->EventType() : EventType();
  const std::string sprite = SlotMarkerSupport::IconOf(*row, QTEType::Waterfall, type);
  if (icon && !sprite.empty()) {
    icon->SetSprite(sprite);
  }
  return row;
}

void BaseLineGraphicComponent::Link(BaseEventView* other) {
  if (other == nullptr || other == view.Get() || !link) {
    return;
  }
  Unlink();
  link->gameObject()->SetActive(true);
  anotherView = other;
  engine::Ref<BaseLineGraphicComponent> self(this);
  linkSubscription = other->Interact().Connect([self](float) {
    if (self) {
      self->Unlink();
    }
  });
  startingSizeDelta = link->SizeDelta().x;
  linkUpdate = platform::rx::FrameStreams::EveryUpdate(
      [self] {
        if (!self || !self->anotherView || !self->link || !(self->startingSizeDelta > 0.0f)) {
          return;
        }
        const engine::Vector3 own = self->IconPosition();
        const engine::Vector3 v = self->anotherView->IconPosition() - own;
        const float angle = SlotMarkerSupport::AngleOf(v);
        const float sign = angle > 90.0f || angle < -90.0f ? -1.0f : 1.0f;
        const float scale = MarkerCanvas::CanvasScale().x;
        self->link->SetLocalScale(
            {sign * v.Magnitude() / (scale > 0.0f ? scale : 1.0f) / self->startingSizeDelta, 1.0f, 1.0f});
        self->link->SetPosition(own);
        self->link->SetRotation(engine::Quaternion::Identity());
      },
      this);
}

void BaseLineGraphicComponent::Unlink() {
  linkSubscription.Disconnect();
  anotherView = nullptr;
  if (icon) {
    icon->SetColor(engine::Color::White());
  }
  if (link) {
    link->gameObject()->SetActive(false);
    link->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  SlotMarkerSupport::DisposeHandle(linkUpdate);
}

void BaseLineGraphicComponent::TurnInteractable(bool value) {
  if (interactable) {
    interactable->SetRaycastTarget(value);
  }
}

void BaseLineGraphicComponent::ShowEffect() {
  if (feedbackView) {
    feedbackView->ShowEffect(false);
    feedbackView->transform()->SetPosition(IconPosition());
  }
}

void BaseLineGraphicComponent::ShowReaction(EventRating rating) {
  if (feedbackView) {
    feedbackView->ShowReaction(rating, true, -1.0f);
    feedbackView->transform()->SetPosition(IconPosition());
  }
}

void BaseLineGraphicComponent::ShowResultEffect(const EventResult& result) {
  if (feedbackView && view) {
    feedbackView->Show(
        EventFeedbackViewData(result.EventRating, result.Score, view->IconPosition(), view->Direction()));
  }
}

void BaseLineGraphicComponent::ShowAbilityEffect(const std::string& abilityName) {
  if (view) {
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->IconPosition());
  }
}

void BaseLineGraphicComponent::StopDestroyChecker() { SlotMarkerSupport::DisposeHandle(destroyChecker); }

void BaseLineGraphicComponent::Dispose() {
  Unlink();
  StopDestroyChecker();
  if (feedbackView) {
    feedbackView->Dispose();
  }
}

void BaseLineGraphicComponent::Destroy() {
  Dispose();
  engine::Object::Destroy(this);
}

engine::GameObject* BaseLineGraphicComponent::Icon() const { return icon ? icon->gameObject() : nullptr; }

engine::Vector3 BaseLineGraphicComponent::IconPosition() const {
  return icon ? icon->transform()->Position() : transform()->Position();
}

LineLocationComponent* BaseLineGraphicComponent::Location() const {
  return view ? dynamic_cast<LineLocationComponent*>(view->LocationComponent()) : nullptr;
}

void BaseLineGraphicComponent::Report(float score) {
  if (view) {
    view->OnInteract(score);
  }
}

void BaseLineGraphicComponent::OnPointerDown(engine::PointerEventData& eventData) {
  OnPointerDown(SlotMarkerSupport::ToTapData(eventData));
}

void BaseLineGraphicComponent::OnPointerUp(engine::PointerEventData& eventData) {
  OnPointerUp(SlotMarkerSupport::ToTapData(eventData));
}

void BaseLineGraphicComponent::OnDrag(engine::PointerEventData& eventData) {
  OnDrag(SlotMarkerSupport::ToTapData(eventData));
}

} // namespace Marivel::GUI::QTEMarkers::Line

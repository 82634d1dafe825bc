#include "hud/markers/SlotMarkerGraphicComponent.h"

#include "battle/abilities/AbilityFXManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/common/EnumNames.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Marivel::GUI::QTEMarkers {

using platform::tween::Ease;
using platform::tween::Tweens;
using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void SlotMarkerGraphicComponent::SetParts(const Parts& parts) {
  icon = parts.icon;
  interactable = parts.interactable;
  abilityIcon = parts.abilityIcon;
  feedbackView = parts.feedbackView;
  canvasGroup = parts.canvasGroup;
}

void SlotMarkerGraphicComponent::Init(BaseEventView& ownerView) {
  if (!TakeSprites(MarkerCanvas::ApplicationLiveSettings())) {
    engine::Debug::LogWarning(Common::EnumName(Family()) +
                              " marker: no sprite set is chosen; the template's sprites stay");
  }
  view = &ownerView;
  CreateEffect();
  CreateAppearance();
  TurnInteractable(ownerView.IsInteractable());
}

void SlotMarkerGraphicComponent::CreateEffect() {
  if (feedbackView) {
    feedbackView->Init(EffectType::Tap, Family());
  }
}

void SlotMarkerGraphicComponent::CreateAppearance() {
  if (const std::string ability = AbilitySprite(); abilityIcon && !ability.empty()) {
    abilityIcon->SetSprite(ability);
  }
}

void SlotMarkerGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  interactedOnce = false;
  stoppedInteractingOnce = false;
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
  engine::Ref<SlotMarkerGraphicComponent> self(this);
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

void SlotMarkerGraphicComponent::ResetAnimations() {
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

void SlotMarkerGraphicComponent::Shown(const EventModelPtr&, BaseEventView& ownerView) { ownerView.Shown(); }

platform::tween::TweenPtr SlotMarkerGraphicComponent::Hide() {
  if (view) {
    view->SetIsInteractable(false);
  }
  StopDestroyChecker();
  if (!canvasGroup) {
    return nullptr;
  }
  // A fade-in still running must not go on to a Shown after the hiding began.
  Tweens::Kill(canvasGroup.Get());
  return MarkerTweens::Fade(canvasGroup.Get(), 0.0f, fadeOutTime);
}

engine::Vector3 SlotMarkerGraphicComponent::IconPositionNow() const { return IconPosition() + MovedSinceFrame(); }

float SlotMarkerGraphicComponent::GetScore() const {
  const std::optional<int> slot = ScoredSlot();
  if (!slot) {
    return -1.0f;
  }
  const float band = SlotField::SlotWidth() * MarkerCanvas::CanvasScale().x * 1.5f;
  if (!(band > 0.0f)) {
    engine::Debug::LogWarning(Common::EnumName(Family()) +
                              " marker: the slot row has no size; the press counts as a miss");
    return -1.0f;
  }
  return 1.0f - std::fabs(IconPositionNow().y - SlotField::TargetSlotPosition(*slot).y) / band;
}

IGraphicComponent::MarkerRecordPtr SlotMarkerGraphicComponent::UpdateSprites(int comboLevel) {
  const auto* table = SpritesTable();
  if (table == nullptr) {
    return nullptr;
  }
  MarkerRecordPtr row = SlotMarkerSupport::RowFor(*table, comboLevel, Family());
  if (row == nullptr) {
    return nullptr;
  }
  const EventTypes type = target != nullptr ? target->EventType() : EventType();
  const std::string sprite = SlotMarkerSupport::IconOf(*row, Family(), type);
  if (icon && !sprite.empty()) {
    icon->SetSprite(sprite);
  }
  return row;
}

void SlotMarkerGraphicComponent::TurnInteractable(bool value) {
  if (interactable) {
    interactable->SetRaycastTarget(value);
  }
}

void SlotMarkerGraphicComponent::ShowEffect() {
  if (feedbackView) {
    feedbackView->ShowEffect(false);
    feedbackView->transform()->SetPosition(IconPosition());
  }
}

void SlotMarkerGraphicComponent::ShowReaction(EventRating rating) {
  if (feedbackView) {
    feedbackView->ShowReaction(rating, true, -1.0f);
    feedbackView->transform()->SetPosition(IconPosition());
  }
}

void SlotMarkerGraphicComponent::ShowResultEffect(const EventResult& result) {
  if (feedbackView && view) {
    feedbackView->Show(
        EventFeedbackViewData(result.EventRating, result.Score, view->IconPosition(), view->Direction()));
  }
}

void SlotMarkerGraphicComponent::ShowAbilityEffect(const std::string& abilityName) {
  if (view) {
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->IconPosition());
  }
}

void SlotMarkerGraphicComponent::StopDestroyChecker() { SlotMarkerSupport::DisposeHandle(destroyChecker); }

void SlotMarkerGraphicComponent::Dispose() {
  StopDestroyChecker();
  if (feedbackView) {
    feedbackView->Dispose();
  }
}

void SlotMarkerGraphicComponent::Destroy() {
  Dispose();
  engine::Object::Destroy(this);
}

engine::GameObject* SlotMarkerGraphicComponent::Icon() const { return icon ? icon->gameObject() : nullptr; }

engine::Vector3 SlotMarkerGraphicComponent::IconPosition() const {
  return icon ? icon->transform()->Position() : transform()->Position();
}

void SlotMarkerGraphicComponent::Report(float score) {
  if (view) {
    view->OnInteract(score);
  }
}

void SlotMarkerGraphicComponent::OnPointerDown(engine::PointerEventData& eventData) {
  OnPointerDown(SlotMarkerSupport::ToTapData(eventData));
}

void SlotMarkerGraphicComponent::OnPointerUp(engine::PointerEventData& eventData) {
  OnPointerUp(SlotMarkerSupport::ToTapData(eventData));
}

void SlotMarkerGraphicComponent::OnDrag(engine::PointerEventData& eventData) {
  OnDrag(SlotMarkerSupport::ToTapData(eventData));
}

} // namespace Marivel::GUI::QTEMarkers

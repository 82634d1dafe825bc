/*
 * Runs the shared steps of a marker's showing between the view and a family's own handlers.
 * SetParts has to come before Init, which takes the sprite set, builds the effect and look, and
 * sets the touch state. BeginShowing then stores the target and clears the touch flags,
 * FadeInCanvas leads to the view's Shown, and StopShowing with FadeOutCanvas ends the showing.
 * Scores leave through Report.
 */
#include "hud/markers/MarkerGraphicComponent.h"

#include "battle/abilities/AbilityFXManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/common/EnumNames.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI::QTEMarkers {

using platform::tween::Ease;
using platform::tween::Tweens;
using QTESlots::SlotMarkerSupport;

void MarkerGraphicComponent::SetParts(const Parts& parts) {
  icon = parts.icon;
  interactable = parts.interactable;
  abilityIcon = parts.abilityIcon;
  feedbackView = parts.feedbackView;
  canvasGroup = parts.canvasGroup;
}

void MarkerGraphicComponent::Init(BaseEventView& ownerView) {
  if (!TakeSprites(MarkerCanvas::ApplicationLiveSettings())) {
    engine::Debug::LogWarning(Common::EnumName(Family()) +
                              " marker: no sprite set is chosen; the template's sprites stay");
  }
  view = &ownerView;
  // Both family hooks run after the view is stored and the sprite set is taken, so they can use
  // the view and, if one was chosen, the set.
  CreateEffect();
  CreateAppearance();
  TurnInteractable(ownerView.IsInteractable());
}

void MarkerGraphicComponent::BeginShowing(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  target = shownTarget;
  view = &ownerView;
  interactedOnce = false;
  stoppedInteractingOnce = false;
}

platform::tween::TweenPtr MarkerGraphicComponent::FadeIn(engine::Graphic* graphic) {
  if (graphic == nullptr) {
    return nullptr;
  }
  auto fade = MarkerTweens::Fade(graphic, 1.0f, MARKER_FADE_IN_TIME);
  // In-quint keeps the part faint for long: halfway through the time the fade has covered 0.5^5,
  // about 3%, of its way.
  fade->SetEase(Ease::InQuint);
  return fade;
}

void MarkerGraphicComponent::FadeInCanvas() {
  if (!canvasGroup) {
    return;
  }
  // The component may be destroyed during the fade, so the callback holds a Ref and tests it. The
  // target and view are read when the fade ends, not when it starts.
  engine::Ref<MarkerGraphicComponent> self(this);
  MarkerTweens::Fade(canvasGroup.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint).OnComplete([self] {
    if (self && self->view) {
      self->Shown(self->target, *self->view);
    }
  });
}

void MarkerGraphicComponent::Shown(const EventModelPtr&, BaseEventView& ownerView) { ownerView.Shown(); }

void MarkerGraphicComponent::StopShowing() {
  if (view) {
    // Goes through the view so that its flag and the touch area agree. Calling TurnInteractable
    // directly would leave the flag true, and the next SetIsInteractable(true) would return early
    // without turning touches on again.
    view->SetIsInteractable(false);
  }
  StopFrameClock();
}

platform::tween::TweenPtr MarkerGraphicComponent::FadeOutCanvas() {
  if (!canvasGroup) {
    return nullptr;
  }
  // Must come before the new fade is made, because that one works on the same group and would be
  // killed with the old one.
  Tweens::Kill(canvasGroup.Get());
  return MarkerTweens::Fade(canvasGroup.Get(), 0.0f, fadeOutTime);
}

void MarkerGraphicComponent::StopFrameClock() { DisposeHandle(frameClock); }

void MarkerGraphicComponent::TurnInteractable(bool value) {
  if (interactable) {
    interactable->SetRaycastTarget(value);
  }
}

void MarkerGraphicComponent::ShowMainEffect(bool continuous) {
  if (feedbackView) {
    feedbackView->ShowEffect(continuous);
    feedbackView->transform()->SetPosition(IconPosition());
  }
}

void MarkerGraphicComponent::ShowResultEffect(const EventResult& result) {
  // The view is needed too, since the position and direction of the feedback are read from it at
  // this moment.
  if (feedbackView && view) {
    feedbackView->Show(
        EventFeedbackViewData(result.EventRating, result.Score, view->IconPosition(), view->Direction()));
  }
}

void MarkerGraphicComponent::ShowAbilityEffect(const std::string& abilityName) {
  if (view) {
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->IconPosition());
  }
}

// Destroy calls this and OnDestroy calls it again, so it has to bear repeated calls.
void MarkerGraphicComponent::Dispose() {
  StopFrameClock();
  if (feedbackView) {
    feedbackView->Dispose();
  }
}

void MarkerGraphicComponent::Destroy() {
  Dispose();
  engine::Object::Destroy(this);
}

engine::GameObject* MarkerGraphicComponent::Icon() const { return icon ? icon->gameObject() : nullptr; }

engine::Vector3 MarkerGraphicComponent::IconPosition() const {
  // Without an icon the marker's own position is used, so effects still have a place to appear.
  return icon ? icon->transform()->Position() : transform()->Position();
}

void MarkerGraphicComponent::Report(float score) {
  if (view) {
    view->OnInteract(score);
  }
}

void MarkerGraphicComponent::ApplySprite(engine::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) {
    image->SetSprite(sprite);
  }
}

void MarkerGraphicComponent::PlaySound(SoundLabel label) { SlotMarkerSupport::PlaySound(label); }

void MarkerGraphicComponent::DisposeHandle(platform::rx::DisposablePtr& handle) {
  SlotMarkerSupport::DisposeHandle(handle);
}

void MarkerGraphicComponent::OnPointerDown(engine::PointerEventData& eventData) {
  OnPointerDown(SlotMarkerSupport::ToTapData(eventData));
}

void MarkerGraphicComponent::OnPointerUp(engine::PointerEventData& eventData) {
  OnPointerUp(SlotMarkerSupport::ToTapData(eventData));
}

void MarkerGraphicComponent::OnDrag(engine::PointerEventData& eventData) {
  OnDrag(SlotMarkerSupport::ToTapData(eventData));
}

} // namespace Marivel::GUI::QTEMarkers

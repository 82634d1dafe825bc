#include "hud/markers/waterfall/DoubleLineGraphicComponent.h"

#include "battle/abilities/AbilityFXManager.h"
#include "engine/core/GameObject.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI::QTEMarkers::Line {

using platform::tween::Ease;
using QTESlots::SlotMarkerSupport;

void DoubleLineGraphicComponent::SetOtherParts(const OtherParts& parts) {
  otherIcon = parts.otherIcon;
  otherInteractable = parts.otherInteractable;
  otherAbilityIcon = parts.otherAbilityIcon;
  otherFeedbackView = parts.otherFeedbackView;
  bridge = parts.bridge;
  bridgeGraphic = parts.bridgeGraphic;
}

engine::GameObject* DoubleLineGraphicComponent::SecondIcon() const {
  return otherIcon ? otherIcon->gameObject() : nullptr;
}

engine::Vector3 DoubleLineGraphicComponent::SecondPosition() const {
  return otherIcon ? otherIcon->transform()->Position() : engine::Vector3{};
}

void DoubleLineGraphicComponent::CreateEffect() {
  BaseLineGraphicComponent::CreateEffect();
  if (otherFeedbackView) {
    otherFeedbackView->Init(EffectType::Tap, QTEType::Waterfall);
  }
}

void DoubleLineGraphicComponent::CreateAppearance() {
  BaseLineGraphicComponent::CreateAppearance();
  if (markerSprites.has_value() && otherAbilityIcon && !markerSprites->ability.empty()) {
    otherAbilityIcon->SetSprite(markerSprites->ability);
  }
}

void DoubleLineGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  // Both presses belong to one showing: a pooled view must not start with a half of the last one.
  iconTapped = false;
  otherIconTapped = false;
  BaseLineGraphicComponent::Work(shownTarget, ownerView);
  if (target == nullptr) {
    return;
  }
  const engine::Vector2 canvas = MarkerCanvas::ScreenSize();
  const engine::Vector3 v{(target->PositionXSecond() - target->PositionXFirst()) * canvas.x,
                          (target->PositionYSecond() - target->PositionYFirst()) * canvas.y, 0.0f};
  const float angle = SlotMarkerSupport::AngleOf(v);
  if (bridge) {
    bridge->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    const float width = bridge->SizeDelta().x;
    const float k = width > 0.0f ? v.Magnitude() / width : 0.0f;
    // A bridge pointing left is flipped so its art stays upright.
    const float flip = angle > 90.0f || angle < -90.0f ? -1.0f : 1.0f;
    bridge->SetLocalScale({k, flip, k});
  }
  for (engine::Image* image : {otherIcon.Get(), otherInteractable.Get()}) {
    if (image != nullptr) {
      image->transform()->SetLocalPosition(v);
    }
  }
  if (otherIcon) {
    MarkerTweens::Fade(otherIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (target->Ability() && otherAbilityIcon) {
    otherAbilityIcon->transform()->SetLocalPosition(v);
    MarkerTweens::Fade(otherAbilityIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
}

void DoubleLineGraphicComponent::Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseLineGraphicComponent::Shown(shownTarget, ownerView);
  if (bridgeGraphic) {
    bridgeGraphic->Clear();
    bridgeGraphic->Play();
  }
}

platform::tween::TweenPtr DoubleLineGraphicComponent::Hide() {
  if (otherIcon) {
    MarkerTweens::Fade(otherIcon.Get(), 0.0f, fadeOutTime);
  }
  if (target != nullptr && target->Ability() && otherAbilityIcon) {
    MarkerTweens::Fade(otherAbilityIcon.Get(), 0.0f, fadeOutTime);
  }
  if (bridgeGraphic) {
    bridgeGraphic->Stop();
  }
  return BaseLineGraphicComponent::Hide();
}

void DoubleLineGraphicComponent::ResetAnimations() {
  BaseLineGraphicComponent::ResetAnimations();
  SlotMarkerSupport::Reset(otherIcon.Get(), transparent);
  SlotMarkerSupport::Reset(otherAbilityIcon.Get(), transparent);
  if (bridgeGraphic) {
    bridgeGraphic->Stop();
    platform::tween::Tweens::Complete(bridgeGraphic.Get());
  }
}

void DoubleLineGraphicComponent::ShowResultEffect(const EventResult& result) {
  if (!view) {
    return;
  }
  const float half = result.Score * 0.5f;
  if (feedbackView) {
    feedbackView->Show(EventFeedbackViewData(result.EventRating, half, view->IconPosition(), view->Direction()));
  }
  if (otherFeedbackView) {
    otherFeedbackView->Show(EventFeedbackViewData(result.EventRating, half, view->SecondPosition(), view->Direction()));
  }
}

void DoubleLineGraphicComponent::ShowAbilityEffect(const std::string& abilityName) {
  BaseLineGraphicComponent::ShowAbilityEffect(abilityName);
  if (view) {
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->SecondPosition());
  }
}

void DoubleLineGraphicComponent::TurnInteractable(bool value) {
  BaseLineGraphicComponent::TurnInteractable(value);
  if (otherInteractable) {
    otherInteractable->SetRaycastTarget(value);
  }
}

void DoubleLineGraphicComponent::OnPointerDown(const TapData& eventData) {
  engine::GameObject* pressed = eventData.SelectedObject.Get();
  if (pressed != nullptr && interactable && pressed == interactable->gameObject()) {
    iconTapped = true;
  } else if (pressed != nullptr && otherInteractable && pressed == otherInteractable->gameObject()) {
    otherIconTapped = true;
  }
  if (iconTapped && otherIconTapped) {
    Report(GetScore());
  }
}

void DoubleLineGraphicComponent::OnPointerUp(const TapData& eventData) {
  engine::GameObject* released = eventData.SelectedObject.Get();
  if (released != nullptr && interactable && released == interactable->gameObject()) {
    iconTapped = false;
  } else if (released != nullptr && otherInteractable && released == otherInteractable->gameObject()) {
    otherIconTapped = false;
  }
}

engine::GameObject* DoubleLineGraphicComponent::CompanionOf(engine::GameObject* pressed) {
  engine::GameObject* first = interactable ? interactable->gameObject() : nullptr;
  engine::GameObject* second = otherInteractable ? otherInteractable->gameObject() : nullptr;
  if (pressed == nullptr || first == nullptr || second == nullptr) {
    return nullptr;
  }
  return pressed == first ? second : pressed == second ? first : nullptr;
}

void DoubleLineGraphicComponent::Dispose() {
  BaseLineGraphicComponent::Dispose();
  if (otherFeedbackView) {
    otherFeedbackView->Dispose();
  }
}

} // namespace Marivel::GUI::QTEMarkers::Line

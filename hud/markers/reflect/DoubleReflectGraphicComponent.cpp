#include "hud/markers/reflect/DoubleReflectGraphicComponent.h"

#include "battle/abilities/AbilityFXManager.h"
#include "engine/core/GameObject.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

using platform::tween::Ease;
using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void DoubleReflectGraphicComponent::SetOtherParts(const OtherParts& parts) {
  otherIcon = parts.otherIcon;
  otherInteractable = parts.otherInteractable;
  otherAbilityIcon = parts.otherAbilityIcon;
  otherFeedbackView = parts.otherFeedbackView;
  bridge = parts.bridge;
}

engine::GameObject* DoubleReflectGraphicComponent::SecondIcon() const {
  return otherIcon ? otherIcon->gameObject() : nullptr;
}

engine::Vector3 DoubleReflectGraphicComponent::SecondPosition() const {
  return otherIcon ? otherIcon->transform()->Position() : engine::Vector3{};
}

void DoubleReflectGraphicComponent::CreateEffect() {
  BaseReflectGraphicComponent::CreateEffect();
  if (otherFeedbackView) {
    otherFeedbackView->Init(EffectType::Tap, QTEType::Reflect);
  }
}

void DoubleReflectGraphicComponent::CreateAppearance() {
  // The double's special badge keeps the template's sprite.
  if (markerSprites.has_value()) {
    for (engine::Image* badge : {abilityIcon.Get(), otherAbilityIcon.Get()}) {
      if (badge != nullptr && !markerSprites->ability.empty()) {
        badge->SetSprite(markerSprites->ability);
      }
    }
  }
}

void DoubleReflectGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  // Both presses belong to one showing: a pooled view must not start with a half of the last one.
  iconTapped = false;
  otherIconTapped = false;
  BaseReflectGraphicComponent::Work(shownTarget, ownerView);
  if (target == nullptr) {
    return;
  }
  const engine::Vector3 between = SlotField::StartingSlotPosition(target->SecondStartingSlotIndex()) -
                                  SlotField::StartingSlotPosition(target->FirstStartingSlotIndex());
  const engine::Vector2 scale = MarkerCanvas::CanvasScale();
  const engine::Vector3 v{scale.x != 0.0f ? between.x / scale.x : 0.0f, scale.y != 0.0f ? between.y / scale.y : 0.0f,
                          0.0f};
  const float angle = SlotMarkerSupport::AngleOf(v);
  if (bridge) {
    bridge->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    const float width = bridge->SizeDelta().x;
    const float k = width > 0.0f ? v.Magnitude() / width : 0.0f;
    // A bridge pointing left is flipped so its art stays upright.
    const float flip = angle > 90.0f || angle < -90.0f ? -1.0f : 1.0f;
    bridge->SetLocalScale({k, flip, k});
  }
  for (engine::Image* image : {otherIcon.Get(), otherInteractable.Get(), otherAbilityIcon.Get()}) {
    if (image != nullptr) {
      image->transform()->SetLocalPosition(v);
    }
  }
  if (otherIcon) {
    MarkerTweens::Fade(otherIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (target->Ability() && otherAbilityIcon) {
    MarkerTweens::Fade(otherAbilityIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
}

platform::tween::TweenPtr DoubleReflectGraphicComponent::Hide() {
  if (otherIcon) {
    MarkerTweens::Fade(otherIcon.Get(), 0.0f, fadeOutTime);
  }
  if (target != nullptr && target->Ability() && otherAbilityIcon) {
    MarkerTweens::Fade(otherAbilityIcon.Get(), 0.0f, fadeOutTime);
  }
  return BaseReflectGraphicComponent::Hide();
}

void DoubleReflectGraphicComponent::ResetAnimations() {
  BaseReflectGraphicComponent::ResetAnimations();
  SlotMarkerSupport::Reset(otherIcon.Get(), transparent);
  SlotMarkerSupport::Reset(otherAbilityIcon.Get(), transparent);
}

IGraphicComponent::MarkerRecordPtr DoubleReflectGraphicComponent::UpdateSprites(int comboLevel) {
  MarkerRecordPtr row = BaseReflectGraphicComponent::UpdateSprites(comboLevel);
  if (row != nullptr && otherIcon) {
    const std::string sprite =
        SlotMarkerSupport::IconOf(*row, QTEType::Reflect, target != nullptr ? target->EventType() : EventType());
    if (!sprite.empty()) {
      otherIcon->SetSprite(sprite);
    }
  }
  return row;
}

void DoubleReflectGraphicComponent::ShowResultEffect(const EventResult& result) {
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

void DoubleReflectGraphicComponent::ShowAbilityEffect(const std::string& abilityName) {
  BaseReflectGraphicComponent::ShowAbilityEffect(abilityName);
  if (view) {
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->SecondPosition());
  }
}

void DoubleReflectGraphicComponent::TurnInteractable(bool value) {
  BaseReflectGraphicComponent::TurnInteractable(value);
  if (otherInteractable) {
    otherInteractable->SetRaycastTarget(value);
  }
}

void DoubleReflectGraphicComponent::OnPointerDown(const TapData& eventData) {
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

void DoubleReflectGraphicComponent::OnPointerUp(const TapData& eventData) {
  engine::GameObject* released = eventData.SelectedObject.Get();
  if (released != nullptr && interactable && released == interactable->gameObject()) {
    iconTapped = false;
  } else if (released != nullptr && otherInteractable && released == otherInteractable->gameObject()) {
    otherIconTapped = false;
  }
}

engine::GameObject* DoubleReflectGraphicComponent::CompanionOf(engine::GameObject* pressed) {
  engine::GameObject* first = interactable ? interactable->gameObject() : nullptr;
  engine::GameObject* second = otherInteractable ? otherInteractable->gameObject() : nullptr;
  if (pressed == nullptr || first == nullptr || second == nullptr) {
    return nullptr;
  }
  return pressed == first ? second : pressed == second ? first : nullptr;
}

void DoubleReflectGraphicComponent::Dispose() {
  BaseReflectGraphicComponent::Dispose();
  if (otherFeedbackView) {
    otherFeedbackView->Dispose();
  }
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

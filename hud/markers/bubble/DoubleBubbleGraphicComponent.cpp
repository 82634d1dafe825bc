/*
 * Extends the bubble marker to a pair of touch points that are scored as one. Work places the
 * second set of parts at the event's second point and stretches the bridge towards it, after the
 * base has settled the target and reset both sets. Shown runs a ring on each icon against the
 * shared clock. Presses set one flag per icon, and the press that completes the pair reports the
 * score. Result and ability effects play at both points.
 */
#include "hud/markers/bubble/DoubleBubbleGraphicComponent.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "battle/abilities/AbilityFXManager.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Marivel::GUI::QTEMarkers::Bubble {

using platform::tween::Ease;
using platform::tween::TransformTweens;
using platform::tween::Tweens;

namespace {

// Event positions are fractions of the canvas, so the difference is scaled per axis: from (0.2,
// 0.5) to (0.5, 0.9) on a 1000 by 1000 canvas gives (300, 400).
engine::Vector2 SecondOffset(const EventModel& model) {
  const engine::Vector2 canvas = MarkerCanvas::ScreenSize();
  return {(model.PositionXSecond() - model.PositionXFirst()) * canvas.x,
          (model.PositionYSecond() - model.PositionYFirst()) * canvas.y};
}

} // namespace

// Any of the parts may be left null; Work, Shown and Hide skip those.
void DoubleBubbleGraphicComponent::SetOtherParts(const OtherParts& parts) {
  otherIcon = parts.otherIcon;
  otherInteractable = parts.otherInteractable;
  otherFrame = parts.otherFrame;
  otherAbilityIcon = parts.otherAbilityIcon;
  otherIndex = parts.otherIndex;
  otherFeedbackView = parts.otherFeedbackView;
  bridge = parts.bridge;
  bridgeGraphic = parts.bridgeGraphic;
}

engine::GameObject* DoubleBubbleGraphicComponent::SecondIcon() const {
  return otherIcon ? otherIcon->gameObject() : nullptr;
}

engine::Vector3 DoubleBubbleGraphicComponent::SecondPosition() const {
  return otherIcon ? otherIcon->transform()->Position() : engine::Vector3{};
}

void DoubleBubbleGraphicComponent::Init(BaseEventView& ownerView) { BaseBubbleGraphicComponent::Init(ownerView); }

void DoubleBubbleGraphicComponent::CreateEffect() {
  if (feedbackView) {
    feedbackView->Init(EffectType::DoubleTap, QTEType::Bubble);
  }
  if (otherFeedbackView) {
    otherFeedbackView->Init(EffectType::DoubleTap, QTEType::Bubble);
  }
}

void DoubleBubbleGraphicComponent::CreateAppearance() {
  if (!markerSprites.has_value()) {
    return;
  }
  ApplySprite(icon.Get(), markerSprites->DoubleTap());
  ApplySprite(frame.Get(), markerSprites->DoubleTapFrame());
  ApplySprite(abilityIcon.Get(), markerSprites->Ability());
  ApplySprite(otherIcon.Get(), markerSprites->DoubleTap());
  ApplySprite(otherFrame.Get(), markerSprites->DoubleTapFrame());
  ApplySprite(otherAbilityIcon.Get(), markerSprites->Ability());
}

void DoubleBubbleGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  // Both presses belong to one showing; a pooled view must not start with a press of the last one.
  iconTapped = false;
  otherIconTapped = false;
  // The base Work settles the target and calls the virtual ResetAnimations, which lands in this
  // class and also clears the second icon's tweens. The tweens below therefore have to start after
  // this call, or they would be killed at once.
  BaseBubbleGraphicComponent::Work(shownTarget, ownerView);
  if (target == nullptr) {
    return;
  }
  const engine::Vector2 offset = SecondOffset(*target);
  const engine::Vector3 local{offset.x, offset.y, 0.0f};
  for (engine::Graphic* graphic :
       {static_cast<engine::Graphic*>(otherIcon.Get()), static_cast<engine::Graphic*>(otherFrame.Get()),
        static_cast<engine::Graphic*>(otherIndex.Get()), static_cast<engine::Graphic*>(otherAbilityIcon.Get())}) {
    if (graphic != nullptr) {
      graphic->transform()->SetLocalPosition(local);
    }
  }
  // The touch area is separate from the icon image and has to move with it, or presses on the
  // second icon would miss.
  if (otherInteractable) {
    otherInteractable->transform()->SetLocalPosition(local);
  }
  if (bridge) {
    // Angle and length both come from the offset: for (300, 400) and a bridge 250 wide, the angle
    // is about 53 degrees, the length 500 and the ratio 2.
    const float angle = engine::Vector2::SignedAngle(engine::Vector2{1.0f, 0.0f}, offset);
    bridge->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    const float width = bridge->Width();
    const float length = offset.Magnitude();
    // A bridge without width gets scale 0 instead of a division by zero.
    const float ratio = width > 0.0f ? length / width : 0.0f;
    // Beyond 90 degrees either way the rotation would turn the bridge upside down, so y is
    // mirrored: (-300, 400) gives about 127 degrees and a scale of (2, -2, 2).
    const float flip = angle < -90.0f || angle > 90.0f ? -1.0f : 1.0f;
    bridge->SetLocalScale({ratio, flip * ratio, ratio});
  }
  const float growTime = target->LifeTime() + MARKER_FADE_IN_TIME;
  if (otherIcon) {
    TransformTweens::Scale(otherIcon->transform(), targetScale, growTime);
    MarkerTweens::Fade(otherIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (target->Ability() && otherAbilityIcon) {
    TransformTweens::Scale(otherAbilityIcon->transform(), targetScale, growTime);
    MarkerTweens::Fade(otherAbilityIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (otherIndex) {
    otherIndex->gameObject()->SetActive(true);
    otherIndex->SetText(std::to_string(target->Index()));
    MarkerTweens::Fade(otherIndex.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
}

void DoubleBubbleGraphicComponent::Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BaseBubbleGraphicComponent::Shown(shownTarget, ownerView);
  if (otherFrame && target != nullptr) {
    MarkerTweens::Fade(otherFrame.Get(), 1.0f, 0.2f);
    otherFrame->transform()->SetLocalScale({4.0f, 4.0f, 4.0f});
    const platform::tween::TweenPtr ring =
        TransformTweens::Scale(otherFrame->transform(), targetScale, target->LifeTime());
    ring->SetEase(Ease::Linear);
    // This ring is a separate tween and needs its own catch-up to close together with the first.
    CatchUpWithClock(*ring);
  }
  if (bridgeGraphic) {
    // Particles left from an earlier showing are removed before the bridge plays again.
    bridgeGraphic->Clear();
    bridgeGraphic->Play();
  }
}

void DoubleBubbleGraphicComponent::OnPointerDown(const TapData& eventData) {
  engine::GameObject* pressed = eventData.SelectedObject.Get();
  if (pressed == nullptr) {
    return;
  }
  if (interactable && pressed == interactable->gameObject()) {
    iconTapped = true;
  } else if (otherInteractable && pressed == otherInteractable->gameObject()) {
    otherIconTapped = true;
  }
  // The order of the presses does not matter, and the score is that of the completing one: icons
  // pressed at ratios 0.6 and 0.8 report 0.8.
  if (iconTapped && otherIconTapped) {
    Report(GetScore());
  }
}

// Reports nothing itself. Clearing the flag means that icon has to be pressed again before the
// pair counts as complete.
void DoubleBubbleGraphicComponent::OnPointerUp(const TapData& eventData) {
  engine::GameObject* under = eventData.SelectedObject.Get();
  if (under == nullptr) {
    return;
  }
  if (interactable && under == interactable->gameObject()) {
    iconTapped = false;
  } else if (otherInteractable && under == otherInteractable->gameObject()) {
    otherIconTapped = false;
  }
}

// Works on the same touch areas that OnPointerDown compares, so a press passed on to the companion
// sets the other flag. Gives null when either area is missing or the object is neither of them.
engine::GameObject* DoubleBubbleGraphicComponent::CompanionOf(engine::GameObject* pressed) {
  engine::GameObject* first = interactable ? interactable->gameObject() : nullptr;
  engine::GameObject* second = otherInteractable ? otherInteractable->gameObject() : nullptr;
  if (pressed == nullptr || first == nullptr || second == nullptr) {
    return nullptr;
  }
  return pressed == first ? second : pressed == second ? first : nullptr;
}

void DoubleBubbleGraphicComponent::TurnInteractable(bool value) {
  BaseBubbleGraphicComponent::TurnInteractable(value);
  // Both touch areas follow the same switch; with only one of them on, the pair could not be
  // completed.
  if (otherInteractable) {
    otherInteractable->SetRaycastTarget(value);
  }
}

void DoubleBubbleGraphicComponent::ShowResultEffect(const EventResult& result) {
  if (!view) {
    return;
  }
  // The score is split so the two displays add up to it: 0.8 is passed as 0.4 to each, a miss of
  // -1 as -0.5. The rating goes whole to both.
  const float half = result.Score * 0.5f;
  if (feedbackView) {
    feedbackView->Show(EventFeedbackViewData(result.EventRating, half, view->IconPosition(), view->Direction()));
  }
  if (otherFeedbackView) {
    otherFeedbackView->Show(EventFeedbackViewData(result.EventRating, half, view->SecondPosition(), view->Direction()));
  }
}

void DoubleBubbleGraphicComponent::ShowAbilityEffect(const std::string& abilityName) {
  if (view) {
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->IconPosition());
    Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, view->SecondPosition());
  }
}

// The returned tween is the base's canvas fade; the fades started here are not handed to the
// caller.
platform::tween::TweenPtr DoubleBubbleGraphicComponent::Hide() {
  for (engine::Graphic* graphic :
       {static_cast<engine::Graphic*>(otherIcon.Get()), static_cast<engine::Graphic*>(otherFrame.Get()),
        static_cast<engine::Graphic*>(otherIndex.Get())}) {
    if (graphic != nullptr) {
      MarkerTweens::Fade(graphic, 0.0f, fadeOutTime);
    }
  }
  if (target != nullptr && target->Ability() && otherAbilityIcon) {
    MarkerTweens::Fade(otherAbilityIcon.Get(), 0.0f, fadeOutTime);
  }
  if (bridgeGraphic) {
    bridgeGraphic->Stop();
  }
  return BaseBubbleGraphicComponent::Hide();
}

void DoubleBubbleGraphicComponent::ResetAnimations() {
  BaseBubbleGraphicComponent::ResetAnimations();
  for (engine::Graphic* graphic :
       {static_cast<engine::Graphic*>(otherFrame.Get()), static_cast<engine::Graphic*>(otherIndex.Get()),
        static_cast<engine::Graphic*>(otherIcon.Get()), static_cast<engine::Graphic*>(otherAbilityIcon.Get())}) {
    if (graphic != nullptr) {
      KillTweens(graphic);
      graphic->SetColor(transparent);
    }
  }
  if (otherIcon) {
    otherIcon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (otherAbilityIcon) {
    otherAbilityIcon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (bridgeGraphic) {
    bridgeGraphic->Stop();
  }
  // Only tweens are stopped here; Work sets the bridge's rotation and scale afresh.
  if (bridge) {
    Tweens::Kill(bridge.Get());
  }
}

void DoubleBubbleGraphicComponent::Dispose() {
  BaseBubbleGraphicComponent::Dispose();
  if (otherFeedbackView) {
    otherFeedbackView->Dispose();
  }
}

} // namespace Marivel::GUI::QTEMarkers::Bubble

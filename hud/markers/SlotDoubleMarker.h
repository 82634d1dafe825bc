/*
 * Adds a second icon and a connecting bridge to a slot marker and scores the pair as one event.
 * Work clears both press flags, lets FamilyBase start the showing, then places the partner and the
 * bridge by SecondOffset. OnPointerDown and OnPointerUp keep one flag per icon, and a press that
 * leaves both true reports GetScore. The other overrides carry hiding, feedback and disposal over
 * to the partner, whose parts may be null and are checked before use.
 */
#pragma once

#include "battle/abilities/AbilityFXManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/ICompanionPressHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/slots/SlotMarkerSupport.h"

namespace Marivel::GUI::QTEMarkers {

// The second icon of a double and the bridge between the two.
struct SlotDoubleParts {
  engine::Image* otherIcon = nullptr;
  engine::Image* otherInteractable = nullptr;
  engine::Image* otherAbilityIcon = nullptr;
  EventFeedbackView* otherFeedbackView = nullptr;
  engine::RectTransform* bridge = nullptr;
};

// The double of a slot-marker family (FamilyBase derives from SlotMarkerGraphicComponent): two
// icons joined by a bridge; the main icon's ratio is reported when both are held at once. Each
// showing starts with neither icon pressed. A mouse presses the partner with its second button
// (ICompanionPressHandler). The family says where the second icon sits (SecondOffset).
template <typename FamilyBase>
class SlotDoubleMarker : public FamilyBase, public engine::ICompanionPressHandler {
public:
  using OtherParts = SlotDoubleParts;
  void SetOtherParts(const OtherParts& parts) {
    otherIcon = parts.otherIcon;
    otherInteractable = parts.otherInteractable;
    otherAbilityIcon = parts.otherAbilityIcon;
    otherFeedbackView = parts.otherFeedbackView;
    bridge = parts.bridge;
  }

  EventTypes EventType() const override { return EventTypes::Double; }
  engine::GameObject* SecondIcon() const override { return otherIcon ? otherIcon->gameObject() : nullptr; }
  engine::Vector3 SecondPosition() const override {
    return otherIcon ? otherIcon->transform()->Position() : engine::Vector3{};
  }

  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override {
    // Both presses belong to one showing: a pooled view must not start with a half of the last one.
    iconTapped = false;
    otherIconTapped = false;
    FamilyBase::Work(shownTarget, ownerView);
    if (this->target == nullptr) {
      return;
    }
    const engine::Vector3 v = SecondOffset();
    const float angle = QTESlots::SlotMarkerSupport::AngleOf(v);
    if (bridge) {
      bridge->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
      const float width = bridge->SizeDelta().x;
      // Stretches the bridge to the length of the offset: a width of 200 with an offset of (0,
      // 300) gives 300 / 200 = 1.5. A zero width gives scale 0, which collapses the bridge and
      // avoids a division by zero.
      const float k = width > 0.0f ? v.Magnitude() / width : 0.0f;
      // A bridge pointing left is flipped so its art stays upright.
      const float flip = angle > 90.0f || angle < -90.0f ? -1.0f : 1.0f;
      // In the plane only x is stretched; y stays at 1 or -1, so the bridge is equally thick at
      // every distance. An angle of 135 gives -1, exactly 90 keeps 1.
      bridge->SetLocalScale({k, flip, k});
    }
    // The touch area and the badge move with the icon, so a press lands where the partner is
    // drawn.
    for (engine::Image* image : {otherIcon.Get(), otherInteractable.Get(), otherAbilityIcon.Get()}) {
      if (image != nullptr) {
        image->transform()->SetLocalPosition(v);
      }
    }
    if (otherIcon) {
      // InQuint keeps the icon faint for much of the fade: from alpha 0 it has reached only about
      // 0.5^5 = 0.03 at half time, 0.35 s.
      MarkerTweens::Fade(otherIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(platform::tween::Ease::InQuint);
    }
    if (this->target->Ability() && otherAbilityIcon) {
      MarkerTweens::Fade(otherAbilityIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(platform::tween::Ease::InQuint);
    }
  }

  // The partner fades over the same fadeOutTime, but only the family's tween is returned, so a
  // caller waiting on it is not waiting on the partner's fades themselves.
  platform::tween::TweenPtr Hide() override {
    if (otherIcon) {
      MarkerTweens::Fade(otherIcon.Get(), 0.0f, this->fadeOutTime);
    }
    if (this->target != nullptr && this->target->Ability() && otherAbilityIcon) {
      MarkerTweens::Fade(otherAbilityIcon.Get(), 0.0f, this->fadeOutTime);
    }
    return FamilyBase::Hide();
  }

  void ShowResultEffect(const EventResult& result) override {
    if (!this->view) {
      return;
    }
    // Each icon shows half of the score, so the two add up to the whole: 0.8 is shown as 0.4 and
    // 0.4, a miss of -1 as -0.5 twice.
    const float half = result.Score * 0.5f;
    const BaseEventView& shown = *this->view;
    if (this->feedbackView) {
      this->feedbackView->Show(
          EventFeedbackViewData(result.EventRating, half, shown.IconPosition(), shown.Direction()));
    }
    if (otherFeedbackView) {
      otherFeedbackView->Show(
          EventFeedbackViewData(result.EventRating, half, shown.SecondPosition(), shown.Direction()));
    }
  }

  void ShowAbilityEffect(const std::string& abilityName) override {
    FamilyBase::ShowAbilityEffect(abilityName);
    if (this->view) {
      Marivel::AbilityFXManager::ShowAbilityEffect(abilityName, this->view->SecondPosition());
    }
  }

  void TurnInteractable(bool value) override {
    FamilyBase::TurnInteractable(value);
    if (otherInteractable) {
      otherInteractable->SetRaycastTarget(value);
    }
  }

  void OnPointerDown(const TapData& eventData) override {
    engine::GameObject* pressed = eventData.SelectedObject.Get();
    if (pressed != nullptr && this->interactable && pressed == this->interactable->gameObject()) {
      iconTapped = true;
    } else if (pressed != nullptr && otherInteractable && pressed == otherInteractable->gameObject()) {
      otherIconTapped = true;
    }
    // Either icon may be pressed first. The ratio is read at the press that completes the pair;
    // the moment of the first press is not stored and does not count.
    if (iconTapped && otherIconTapped) {
      this->Report(this->GetScore());
    }
  }

  // Lifting a finger clears that icon's flag and reports nothing. Tapping one icon and then the
  // other without overlap therefore never completes the pair, but the lifted icon can be pressed
  // again.
  void OnPointerUp(const TapData& eventData) override {
    engine::GameObject* released = eventData.SelectedObject.Get();
    if (released != nullptr && this->interactable && released == this->interactable->gameObject()) {
      iconTapped = false;
    } else if (released != nullptr && otherInteractable && released == otherInteractable->gameObject()) {
      otherIconTapped = false;
    }
  }

  void OnDrag(const TapData&) override {}

  engine::GameObject* CompanionOf(engine::GameObject* pressed) override {
    engine::GameObject* first = this->interactable ? this->interactable->gameObject() : nullptr;
    engine::GameObject* second = otherInteractable ? otherInteractable->gameObject() : nullptr;
    if (pressed == nullptr || first == nullptr || second == nullptr) {
      return nullptr;
    }
    // Works in both directions; an object that is neither touch area has no companion.
    return pressed == first ? second : pressed == second ? first : nullptr;
  }

  void Dispose() override {
    FamilyBase::Dispose();
    if (otherFeedbackView) {
      otherFeedbackView->Dispose();
    }
  }

  bool IconTapped() const { return iconTapped; }
  bool OtherIconTapped() const { return otherIconTapped; }

protected:
  // Where the second icon sits from the first, in canvas units.
  virtual engine::Vector3 SecondOffset() const = 0;

  void CreateEffect() override {
    FamilyBase::CreateEffect();
    if (otherFeedbackView) {
      otherFeedbackView->Init(EffectType::Tap, this->Family());
    }
  }

  // The second icon's ability badge from the chosen sprite set.
  void SetOtherAbilitySprite() { this->ApplySprite(otherAbilityIcon.Get(), this->AbilitySprite()); }

  // SlotMarkerGraphicComponent::Work makes this virtual call before it starts its fades, so the
  // partner is reset in the same step, ahead of its own fade-in.
  void ResetAnimations() override {
    FamilyBase::ResetAnimations();
    QTESlots::SlotMarkerSupport::Reset(otherIcon.Get(), this->transparent);
    QTESlots::SlotMarkerSupport::Reset(otherAbilityIcon.Get(), this->transparent);
  }

  engine::Ref<engine::Image> otherIcon;
  engine::Ref<engine::Image> otherInteractable;
  engine::Ref<engine::Image> otherAbilityIcon;
  engine::Ref<EventFeedbackView> otherFeedbackView;
  engine::Ref<engine::RectTransform> bridge;
  bool iconTapped = false;
  bool otherIconTapped = false;
};

} // namespace Marivel::GUI::QTEMarkers

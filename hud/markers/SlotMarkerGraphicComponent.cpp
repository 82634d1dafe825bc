/*
 * Runs the showing of a slot-row marker and rates its presses. Work resets the look, starts the
 * fades and then checks each frame whether the icon has dropped below the bottom edge, which
 * reports a miss of -1. GetScore turns the icon's vertical distance from its scored slot into a
 * ratio; the slot, the movement and the sprites come from the family's virtual methods.
 */
#include "hud/markers/SlotMarkerGraphicComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/common/EnumNames.h"
#include "hud/markers/MarkerCanvas.h"
#include "hud/slots/SlotField.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace Marivel::GUI::QTEMarkers {

using platform::tween::Tweens;
using QTESlots::SlotField;
using QTESlots::SlotMarkerSupport;

void SlotMarkerGraphicComponent::CreateEffect() {
  if (feedbackView) {
    feedbackView->Init(EffectType::Tap, Family());
  }
}

void SlotMarkerGraphicComponent::CreateAppearance() { ApplySprite(abilityIcon.Get(), AbilitySprite()); }

void SlotMarkerGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  BeginShowing(shownTarget, ownerView);
  // A newer marker is drawn below the ones already shown.
  gameObject()->SetAsFirstSibling();
  ResetAnimations();
  if (target == nullptr) {
    return;
  }
  FadeIn(icon.Get());
  if (target->Ability()) {
    FadeIn(abilityIcon.Get());
  }
  FadeInCanvas();
  const float bottomEdge = SlotField::BottomEdgeY();
  // Ends the clock of an earlier showing, so a reused marker is not watched by two at once.
  StopFrameClock();
  engine::Ref<SlotMarkerGraphicComponent> self(this);
  frameClock = platform::rx::FrameStreams::EveryUpdate(
      [self, bottomEdge] {
        if (self && self->IconPosition().y < bottomEdge) {
          self->Report(-1.0f);
        }
      },
      this);
}

void SlotMarkerGraphicComponent::ResetAnimations() {
  if (canvasGroup) {
    // Completing a fade jumps it to its end value, so it must come before the write of 0; the
    // other way round could leave the group visible.
    Tweens::Complete(canvasGroup.Get());
    canvasGroup->SetAlpha(0.0f);
  }
  SlotMarkerSupport::Reset(icon.Get(), transparent);
  SlotMarkerSupport::Reset(abilityIcon.Get(), transparent);
  if (view) {
    view->SetIsInteractable(false);
  }
}

platform::tween::TweenPtr SlotMarkerGraphicComponent::Hide() {
  StopShowing();
  return FadeOutCanvas();
}

engine::Vector3 SlotMarkerGraphicComponent::IconPositionNow() const { return IconPosition() + MovedSinceFrame(); }

float SlotMarkerGraphicComponent::GetScore() const {
  const std::optional<int> slot = ScoredSlot();
  if (!slot) {
    return -1.0f;
  }
  const float band = SlotField::SlotWidth() * MarkerCanvas::CanvasScale().x * 1.5f;
  // The negated test also refuses NaN, along with zero and negative sizes, before the division
  // below.
  if (!(band > 0.0f)) {
    engine::Debug::LogWarning(Common::EnumName(Family()) +
                              " marker: the slot row has no size; the press counts as a miss");
    return -1.0f;
  }
  // With a slot width of 100 and a canvas scale of 0.5 the band is 75: 15 units off gives 1 - 15 /
  // 75 = 0.8, 75 off gives 0, and farther away goes negative. Above and below count alike.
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
  // Without a target the class's own type picks the icon, so sprites can be set outside a showing.
  const EventTypes type = target != nullptr ? target->EventType() : EventType();
  ApplySprite(icon.Get(), SlotMarkerSupport::IconOf(*row, Family(), type));
  return row;
}

void SlotMarkerGraphicComponent::ShowReaction(EventRating rating) {
  if (feedbackView) {
    feedbackView->ShowReaction(rating, true, -1.0f);
    feedbackView->transform()->SetPosition(IconPosition());
  }
}

} // namespace Marivel::GUI::QTEMarkers

/*
 * Adds the Reflect sprites and the badge for events with several lives to the common slot marker.
 * TakeSprites fills markerSprites, which the appearance and the sprite getters then read. Work
 * shows the badge, SecondPass takes it away and ResetAnimations clears it for the next use. The
 * motion itself belongs to the location component, which is reached through the view.
 */
#include "hud/markers/reflect/BaseReflectGraphicComponent.h"

#include "engine/core/GameObject.h"
#include "engine/time/GameClock.h"
#include "foundation/application/LiveSettings.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/markers/MarkerTweens.h"
#include "hud/markers/reflect/ReflectLocationComponent.h"
#include "hud/slots/SlotMarkerSupport.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

using platform::tween::Ease;
using platform::tween::Tweens;
using QTESlots::SlotMarkerSupport;

void BaseReflectGraphicComponent::SetParts(const Parts& parts) {
  SlotMarkerGraphicComponent::SetParts(parts);
  specialEffect = parts.specialEffect;
  specialIcon = parts.specialIcon;
}

bool BaseReflectGraphicComponent::TakeSprites(const LiveSettings* settings) {
  const auto* sprites = settings != nullptr ? settings->ReflectMarkerSprites() : nullptr;
  // Keeps its own copy of the record. Null settings or a missing record clear the earlier copy and
  // return false.
  markerSprites = sprites != nullptr ? std::optional(*sprites) : std::nullopt;
  return sprites != nullptr;
}

const std::shared_ptr<const Data::TableDatabase::Tables::EventMarkersTable>*
BaseReflectGraphicComponent::SpritesTable() const {
  // The pointer is reached through markerSprites, so it must not be kept past the next
  // TakeSprites.
  return markerSprites.has_value() ? &markerSprites->Table() : nullptr;
}

std::string BaseReflectGraphicComponent::AbilitySprite() const {
  return markerSprites.has_value() ? markerSprites->Ability() : std::string();
}

engine::Vector3 BaseReflectGraphicComponent::MovedSinceFrame() const {
  const ReflectLocationComponent* location = Location();
  // The distance travelled since the last step: at speed 400 straight down, 0.01 s later, it is
  // (0, -4, 0).
  return location != nullptr ? location->PositionAt(engine::GameClock::Now()) - location->Position()
                             : engine::Vector3{};
}

void BaseReflectGraphicComponent::CreateAppearance() {
  SlotMarkerGraphicComponent::CreateAppearance();
  // An empty sprite name leaves the template's badge in place.
  if (markerSprites.has_value() && specialIcon && !markerSprites->X2().empty()) {
    specialIcon->SetSprite(markerSprites->X2());
  }
}

void BaseReflectGraphicComponent::Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) {
  SlotMarkerGraphicComponent::Work(shownTarget, ownerView);
  // An event with one life gets no badge, and one with two does.
  if (target == nullptr || target->Lives() <= 1) {
    return;
  }
  if (specialEffect) {
    specialEffect->gameObject()->SetActive(true);
    specialEffect->Play();
  }
  if (specialIcon) {
    MarkerTweens::Fade(specialIcon.Get(), 1.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
}

void BaseReflectGraphicComponent::ResetAnimations() {
  SlotMarkerGraphicComponent::ResetAnimations();
  SlotMarkerSupport::Reset(specialIcon.Get(), transparent);
  TurnInteractable(false);
}

void BaseReflectGraphicComponent::SecondPass(const EventModelPtr&, BaseEventView&) {
  if (specialIcon) {
    // Ends a fade-in that may still be running, which would otherwise compete with the fade-out.
    // White then makes the fade start from full opacity.
    Tweens::Complete(specialIcon.Get());
    specialIcon->SetColor(engine::Color::White());
    MarkerTweens::Fade(specialIcon.Get(), 0.0f, MARKER_FADE_IN_TIME)->SetEase(Ease::InQuint);
  }
  if (specialEffect) {
    specialEffect->gameObject()->SetActive(false);
  }
}

platform::tween::TweenPtr BaseReflectGraphicComponent::Hide() {
  if (icon) {
    MarkerTweens::Fade(icon.Get(), 0.0f, fadeOutTime);
  }
  if (target != nullptr && target->Ability() && abilityIcon) {
    MarkerTweens::Fade(abilityIcon.Get(), 0.0f, fadeOutTime);
  }
  return SlotMarkerGraphicComponent::Hide();
}

ReflectLocationComponent* BaseReflectGraphicComponent::Location() const {
  // Null without a view, or when the view's location component is of another type.
  return view ? dynamic_cast<ReflectLocationComponent*>(view->LocationComponent()) : nullptr;
}

} // namespace Marivel::GUI::QTEMarkers::Reflect

#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/input/ICompanionPressHandler.h"
#include "hud/markers/waterfall/BaseLineGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Line {

// Two icons joined by a bridge; the main icon's ratio is reported when both are held at once.
// The second icon sits at the event's second place relative to the first (fractions of the QTE
// canvas). A mouse presses the partner with its second button (ICompanionPressHandler).
class DoubleLineGraphicComponent final : public BaseLineGraphicComponent, public engine::ICompanionPressHandler {
public:
  struct OtherParts {
    engine::Image* otherIcon = nullptr;
    engine::Image* otherInteractable = nullptr;
    engine::Image* otherAbilityIcon = nullptr;
    EventFeedbackView* otherFeedbackView = nullptr;
    engine::RectTransform* bridge = nullptr;
    engine::ParticleSystem* bridgeGraphic = nullptr;
  };
  void SetOtherParts(const OtherParts& parts);

  EventTypes EventType() const override { return EventTypes::Double; }
  engine::GameObject* SecondIcon() const override;
  engine::Vector3 SecondPosition() const override;
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;
  void ShowResultEffect(const EventResult& result) override;
  void ShowAbilityEffect(const std::string& abilityName) override;
  void TurnInteractable(bool value) override;
  void OnPointerDown(const TapData& eventData) override;
  void OnPointerUp(const TapData& eventData) override;
  void OnDrag(const TapData&) override {}
  void Dispose() override;
  engine::GameObject* CompanionOf(engine::GameObject* pressed) override;

  bool IconTapped() const { return iconTapped; }
  bool OtherIconTapped() const { return otherIconTapped; }

protected:
  void CreateEffect() override;
  void CreateAppearance() override;
  void ResetAnimations() override;

private:
  engine::Ref<engine::Image> otherIcon;
  engine::Ref<engine::Image> otherInteractable;
  engine::Ref<engine::Image> otherAbilityIcon;
  engine::Ref<EventFeedbackView> otherFeedbackView;
  engine::Ref<engine::RectTransform> bridge;
  engine::Ref<engine::ParticleSystem> bridgeGraphic;
  bool iconTapped = false;
  bool otherIconTapped = false;
};

} // namespace Marivel::GUI::QTEMarkers::Line

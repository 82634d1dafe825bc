#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/input/ICompanionPressHandler.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/bubble/BaseBubbleGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Bubble {

// Two icons joined by a bridge; answers once both are pressed. A release over an icon withdraws
// its press; a finger that slides off before lifting keeps it. Each icon is the other's companion,
// so a mouse holding one icon presses the other with its second button.
class DoubleBubbleGraphicComponent final : public BaseBubbleGraphicComponent, public engine::ICompanionPressHandler {
public:
  using BaseBubbleGraphicComponent::OnDrag;
  using BaseBubbleGraphicComponent::OnPointerDown;
  using BaseBubbleGraphicComponent::OnPointerUp;

  struct OtherParts {
    engine::Image* otherIcon = nullptr;
    engine::Image* otherInteractable = nullptr;
    engine::Image* otherFrame = nullptr;
    engine::Image* otherAbilityIcon = nullptr;
    engine::Text* otherIndex = nullptr;
    EventFeedbackView* otherFeedbackView = nullptr;
    engine::RectTransform* bridge = nullptr;
    engine::ParticleSystem* bridgeGraphic = nullptr;
  };
  void SetOtherParts(const OtherParts& parts);

  engine::GameObject* SecondIcon() const override;
  engine::Vector3 SecondPosition() const override;
  void Init(BaseEventView& ownerView) override;
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void ShowResultEffect(const EventResult& result) override;
  void ShowAbilityEffect(const std::string& abilityName) override;
  void TurnInteractable(bool value) override;
  platform::tween::TweenPtr Hide() override;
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
  engine::Ref<engine::Image> otherFrame;
  engine::Ref<engine::Image> otherAbilityIcon;
  engine::Ref<engine::Text> otherIndex;
  engine::Ref<EventFeedbackView> otherFeedbackView;
  engine::Ref<engine::RectTransform> bridge;
  engine::Ref<engine::ParticleSystem> bridgeGraphic;
  bool iconTapped = false;
  bool otherIconTapped = false;
};

} // namespace Marivel::GUI::QTEMarkers::Bubble

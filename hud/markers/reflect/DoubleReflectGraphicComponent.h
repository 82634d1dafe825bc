#pragma once

#include "engine/input/ICompanionPressHandler.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/reflect/BaseReflectGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Reflect {

// Two icons joined by a bridge, the second one the distance between the event's two starting
// slots away; the main icon's ratio is reported when both are held at once. Both icons follow the
// combo level. A mouse presses the partner with its second button (ICompanionPressHandler).
class DoubleReflectGraphicComponent final : public BaseReflectGraphicComponent, public engine::ICompanionPressHandler {
public:
  struct OtherParts {
    engine::Image* otherIcon = nullptr;
    engine::Image* otherInteractable = nullptr;
    engine::Image* otherAbilityIcon = nullptr;
    EventFeedbackView* otherFeedbackView = nullptr;
    engine::RectTransform* bridge = nullptr;
  };
  void SetOtherParts(const OtherParts& parts);

  EventTypes EventType() const override { return EventTypes::Double; }
  engine::GameObject* SecondIcon() const override;
  engine::Vector3 SecondPosition() const override;
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;
  void ShowResultEffect(const EventResult& result) override;
  void ShowAbilityEffect(const std::string& abilityName) override;
  MarkerRecordPtr UpdateSprites(int comboLevel) override;
  void TurnInteractable(bool value) override;
  void OnPointerDown(const TapData& eventData) override;
  void OnPointerUp(const TapData& eventData) override;
  void OnDrag(const TapData&) override {}
  void Dispose() override;
  engine::GameObject* CompanionOf(engine::GameObject* pressed) override;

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
  bool iconTapped = false;
  bool otherIconTapped = false;
};

} // namespace Marivel::GUI::QTEMarkers::Reflect

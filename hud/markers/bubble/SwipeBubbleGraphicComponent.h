#pragma once

#include "engine/ui/RectTransform.h"
#include "hud/markers/bubble/BaseBubbleGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Bubble {

// A knob on a track from the event's first point to its second: answers, with the ratio of the
// moment of the first press, once the finger has dragged the knob to the end. The knob never
// goes back and speeds up toward the end. As with Hold, the first press replaces the life-time
// limit by one of goal time + 1 s, and letting go reports a miss.
class SwipeBubbleGraphicComponent final : public BaseBubbleGraphicComponent {
public:
  using BaseBubbleGraphicComponent::OnDrag;
  using BaseBubbleGraphicComponent::OnPointerDown;
  using BaseBubbleGraphicComponent::OnPointerUp;

  static constexpr float EXTRA_TIME = 1.0f;

  struct SwipeParts {
    engine::RectTransform* slider = nullptr;
    engine::RectTransform* sliderBackground = nullptr;
    engine::Image* sliderBackgroundIcon = nullptr;
    EventFeedbackView* continuousEffect = nullptr;
  };
  void SetSwipeParts(const SwipeParts& parts);
  void SetMaxSliderSpeed(float value) { maxSliderSpeed = value; }

  // The track vector in canvas units (not a world position).
  engine::Vector3 SecondPosition() const override;
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;
  void OnPointerDown(const TapData& eventData) override;
  void OnPointerUp(const TapData& eventData) override;
  void OnDrag(const TapData& eventData) override;
  void Dispose() override;

  float SliderProgress() const { return sliderProgress; }
  float SliderSpeed() const { return sliderSpeed; }
  float SavedScore() const { return savedScore; }

protected:
  void CreateEffect() override;
  void CreateAppearance() override;
  void ResetAnimations() override;

private:
  void OnValueChanged(bool playSound);

  engine::Ref<engine::RectTransform> slider;
  engine::Ref<engine::RectTransform> sliderBackground;
  engine::Ref<engine::Image> sliderBackgroundIcon;
  engine::Ref<EventFeedbackView> continuousEffect;
  float maxSliderSpeed = 3.0f;
  engine::Vector3 direction{};
  float savedScore = -1.0f;
  float sliderProgress = 0.0f;
  float sliderWidth = 0.0f;
  float sliderSpeed = 1.0f;
  float previousSliderValue = 0.0f;
  bool needSliderReset = false;
  bool addedTime = false;
  platform::rx::DisposablePtr additionalLifeTimeTimer;
};

} // namespace Marivel::GUI::QTEMarkers::Bubble

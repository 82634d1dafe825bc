#pragma once

#include "hud/markers/waterfall/BaseLineGraphicComponent.h"

namespace Marivel::GUI::QTEMarkers::Line {

// The first press parks the marker on its target slot and measures the ratio; the finger then
// drags the icon along the track to the event's second target slot, which reports that ratio.
// Progress never goes back within a showing, and counts for more as it advances (up to
// maxSliderSpeed times). Letting go before the end is a miss, and so is a press that does not get
// there within goal time + 1 s.
class SwipeLineGraphicComponent final : public BaseLineGraphicComponent {
public:
  struct SwipeParts {
    engine::RectTransform* slider = nullptr;
    engine::RectTransform* sliderBackground = nullptr;
    engine::Image* sliderBackgroundIcon = nullptr;
  };
  void SetSwipeParts(const SwipeParts& parts);
  void SetMaxSliderSpeed(float value) { maxSliderSpeed = value; }

  EventTypes EventType() const override { return EventTypes::Swipe; }
  // The swipe vector in canvas units, from the first target slot to the second (not a position).
  engine::Vector3 SecondPosition() const override;
  void Work(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  void Shown(const EventModelPtr& shownTarget, BaseEventView& ownerView) override;
  platform::tween::TweenPtr Hide() override;
  void OnPointerDown(const TapData& eventData) override;
  void OnPointerUp(const TapData& eventData) override;
  void OnDrag(const TapData& eventData) override;
  void Dispose() override;

  void OnValueChanged(bool playSound);
  void StopAdditionalTimer();
  float SliderProgress() const { return sliderProgress; }

protected:
  void CreateAppearance() override;
  void ResetAnimations() override;

private:
  engine::Ref<engine::RectTransform> slider;
  engine::Ref<engine::RectTransform> sliderBackground;
  engine::Ref<engine::Image> sliderBackgroundIcon;
  float maxSliderSpeed = 3.0f;
  engine::Vector3 dragStartingPosition{};
  engine::Vector3 direction{};
  float cachedScore = -1.0f;
  float sliderProgress = 0.0f;
  float sliderWidth = 0.0f;
  float sliderSpeed = 1.0f;
  float previousSliderValue = 0.0f;
  bool playedMidEffect = false;
  bool needSliderReset = false;
  bool addedTime = false;
  platform::rx::DisposablePtr additionalLifeTimeTimer;
};

} // namespace Marivel::GUI::QTEMarkers::Line

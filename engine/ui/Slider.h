#pragma once

#include "engine/core/Object.h"
#include "engine/input/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, clamped (and rounded with whole numbers). A change
// raises OnValueChanged once; setting the value it already has raises nothing. Pressing or
// dragging sets the value from the pointer's place along the slider's rectangle (or the handle
// area, when one is set). The fill rectangle's anchors follow the value.
class Slider : public Selectable, public IDragHandler {
public:
  float Value() const { return value; }
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float MinValue() const { return minValue; }
  void SetMinValue(float newValue);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float newValue);
  bool WholeNumbers() const { return wholeNumbers; }
  void SetWholeNumbers(bool newValue);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  SliderDirection Direction() const { return direction; }
  void SetDirection(SliderDirection newValue) { direction = newValue; }
  RectTransform* FillRect() const { return fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleArea() const { return handleArea.Get(); }
  void SetHandleArea(RectTransform* rect) { handleArea = rect; }
  UIEvent<float>& OnValueChanged() { return onValueChanged; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

private:
  float ClampValue(float input) const;
  void Set(float newValue, bool notify);
  void UpdateVisuals();
  void UpdateFromPointer(const PointerEventData& eventData);

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  float value = 0.0f;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleArea;
  UIEvent<float> onValueChanged;
};

} // namespace engine

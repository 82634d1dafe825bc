/*
 * Changes to the value all pass through Set, which clamps, skips a value that is already held,
 * redraws the fill and then notifies if asked. A press or drag is turned into a fraction of the
 * area's length and reaches Set through SetNormalizedValue. Changing a limit or the rounding runs
 * the current value through Set again, so listeners hear of it if the value had to move.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::ClampValue(float input) const {
  // The limits may be given in reverse, but std::clamp needs the lower one first.
  float low = std::min(minValue, maxValue);
  float high = std::max(minValue, maxValue);
  float clamped = std::clamp(input, low, high);
  return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float newValue, bool notify) {
  float clamped = ClampValue(newValue);
  // The clamped value is compared, so asking for 12 on a 0 to 10 slider already at 10 does
  // nothing.
  if (clamped == value) {
    return;
  }
  // Stored and drawn before the event, so listeners that read the slider see the new state.
  value = clamped;
  UpdateVisuals();
  if (notify) {
    onValueChanged.Invoke(value);
  }
}

void Slider::SetValue(float newValue) { Set(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::SetMinValue(float newValue) {
  minValue = newValue;
  Set(value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float newValue) {
  maxValue = newValue;
  Set(value, true);
  // Set returns early if the value still fits, yet its share of the range has changed: 5 goes from
  // 0.5 to 0.25 when the maximum rises from 10 to 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool newValue) {
  wholeNumbers = newValue;
  Set(value, true);
}

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero.
  if (minValue == maxValue) {
    return 0.0f;
  }
  // Works for reversed limits too: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  RectTransform* fill = fillRect.Get();
  if (fill == nullptr) {
    return;
  }
  float t = NormalizedValue();
  // The fill stretches from the starting side: at 0.25, RightToLeft spans the x anchors 0.75 to 1.
  switch (direction) {
  case SliderDirection::LeftToRight: fill->SetAnchors({0.0f, 0.0f}, {t, 1.0f}); break;
  case SliderDirection::RightToLeft: fill->SetAnchors({1.0f - t, 0.0f}, {1.0f, 1.0f}); break;
  case SliderDirection::BottomToTop: fill->SetAnchors({0.0f, 0.0f}, {1.0f, t}); break;
  case SliderDirection::TopToBottom: fill->SetAnchors({0.0f, 1.0f - t}, {1.0f, 1.0f}); break;
  }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
  if (!IsInteractable()) {
    return;
  }
  RectTransform* area = handleArea.Get();
  if (area == nullptr) {
    area = dynamic_cast<RectTransform*>(transform());
  }
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  if (area == nullptr || canvas == nullptr) {
    return;
  }
  Canvas* root = canvas->RootCanvas();
  const Camera* camera = root->IsOverlay() ? nullptr : root->WorldCamera();
  std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera);
  if (!local) {
    return;
  }
  Rect r = area->GetRect();
  bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  float span = horizontal ? r.width : r.height;
  if (span <= 0.0f) {
    return;
  }
  // Local coordinates start at the pivot, so the rectangle's edge is subtracted: in an area 200
  // wide starting at -100, a pointer at -50 gives 0.25, or 0.75 when reversed. Points beyond the
  // ends are clamped later.
  float t = horizontal ? (local->x - r.x) / span : (local->y - r.y) / span;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  UpdateFromPointer(eventData);
}
void Slider::OnDrag(PointerEventData& eventData) { UpdateFromPointer(eventData); }

} // namespace engine

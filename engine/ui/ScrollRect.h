#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

#include <optional>

namespace engine {

// A content rectangle moved inside a viewport by dragging. The content stays within the viewport
// (no elastic overshoot, no inertia); every move raises OnValueChanged with the normalized
// position (0,0 = bottom-left end, 1,1 = top-right end of the scroll range).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
  RectTransform* Content() const { return content.Get(); }
  void SetContent(RectTransform* rect) { content = rect; }
  // The visible area; the scroll rect's own rectangle when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* rect) { viewport = rect; }
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool value) { vertical = value; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }
  UIEvent<Vector2>& OnValueChanged() { return onValueChanged; }
  bool IsDragging() const { return dragging; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

private:
  // The content's rectangle in the viewport's local space.
  Rect ContentBounds() const;
  std::optional<Vector2> PointerInViewport(const PointerEventData& eventData) const;
  void MoveContent(Vector2 viewportDelta);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool dragging = false;
  Vector2 lastPointer{};
  UIEvent<Vector2> onValueChanged;
};

} // namespace engine

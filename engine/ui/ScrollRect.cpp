/*
 * Dragging measures how far the pointer went since the last event, and setting a normalized
 * position works out the shift it needs; both hand that shift to MoveContent. There it is limited
 * to the scroll range, converted to the content's parent units, applied and announced.
 * Measurements are in the viewport's local space and are taken afresh on each call, so no bounds
 * can go stale. OnDrag does nothing until OnBeginDrag has stored a first pointer position.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

// The cast gives null when the object's transform isn't a RectTransform, so callers check the
// result.
RectTransform* ScrollRect::Viewport() const {
  RectTransform* view = viewport.Get();
  return view != nullptr ? view : dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* view = Viewport();
  RectTransform* rect = content.Get();
  if (view == nullptr || rect == nullptr) {
    return {};
  }
  auto corners = rect->GetWorldCorners();
  Vector3 min = view->InverseTransformPoint(corners[0]);
  Vector3 max = view->InverseTransformPoint(corners[2]);
  // Taking the smaller coordinate and the absolute size keeps the rectangle valid when content is
  // mirrored relative to the viewport.
  return {std::min(min.x, max.x), std::min(min.y, max.y), std::abs(max.x - min.x), std::abs(max.y - min.y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
  RectTransform* view = Viewport();
  if (view == nullptr || content.Get() == nullptr) {
    return {};
  }
  Rect bounds = ContentBounds();
  Rect visible = view->GetRect();
  auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
    // Content 300 wide in a viewport of 100 has a range of 200; with its left edge 50 before the
    // viewport's, the position is 50 / 200 = 0.25.
    float range = contentSize - viewSize;
    // Content that fits has no range to divide by, so it reports one end or the other.
    if (range <= 0.0f) {
      return viewMin > contentMin ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / range;
  };
  return {axis(bounds.x, bounds.width, visible.x, visible.width),
          axis(bounds.y, bounds.height, visible.y, visible.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  RectTransform* view = Viewport();
  if (view == nullptr || content.Get() == nullptr) {
    return;
  }
  Rect bounds = ContentBounds();
  Rect visible = view->GetRect();
  // The inverse of the calculation in NormalizedPosition: 0.25 with a range of 200 puts the
  // content's edge 50 before the viewport's. Values outside 0 to 1 are caught by the clamp in
  // MoveContent.
  Vector2 target{visible.x - value.x * (bounds.width - visible.width),
                 visible.y - value.y * (bounds.height - visible.height)};
  MoveContent({horizontal ? target.x - bounds.x : 0.0f, vertical ? target.y - bounds.y : 0.0f});
}

void ScrollRect::MoveContent(Vector2 viewportDelta) {
  RectTransform* view = Viewport();
  RectTransform* rect = content.Get();
  if (view == nullptr || rect == nullptr) {
    return;
  }
  Rect bounds = ContentBounds();
  Rect visible = view->GetRect();
  // Keep the viewport covered: the content may not move past either end of its range.
  auto clampAxis = [](float delta, float contentMin, float contentSize, float viewMin, float viewSize) {
    // For content of 300 in a viewport from 0 to 100, the content's lower edge may lie from -200
    // to 0. From -50, a delta of 80 is cut to 50.
    float lowest = viewMin + viewSize - contentSize;
    float highest = viewMin;
    if (contentSize <= viewSize) {
      // Content that fits has one allowed place, with its upper edge on the viewport's: a size of
      // 60 in 100 starts at 40.
      lowest = highest = viewMin + viewSize - contentSize;
    }
    return std::clamp(contentMin + delta, std::min(lowest, highest), std::max(lowest, highest)) - contentMin;
  };
  Vector2 applied{horizontal ? clampAxis(viewportDelta.x, bounds.x, bounds.width, visible.x, visible.width) : 0.0f,
                  vertical ? clampAxis(viewportDelta.y, bounds.y, bounds.height, visible.y, visible.height) : 0.0f};
  // A move that is clamped away raises no event.
  if (applied == Vector2{}) {
    return;
  }
  // Viewport units to the content's parent units.
  Vector3 worldFrom = view->TransformPoint({0.0f, 0.0f, 0.0f});
  // Converting two points and subtracting cancels the offset between the spaces, leaving only
  // their scale and rotation to act on the shift.
  Vector3 worldTo = view->TransformPoint({applied.x, applied.y, 0.0f});
  Transform* parent = rect->ParentTransform();
  Vector3 from = parent != nullptr ? parent->InverseTransformPoint(worldFrom) : worldFrom;
  Vector3 to = parent != nullptr ? parent->InverseTransformPoint(worldTo) : worldTo;
  rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{to.x - from.x, to.y - from.y});
  onValueChanged.Invoke(NormalizedPosition());
}

std::optional<Vector2> ScrollRect::PointerInViewport(const PointerEventData& eventData) const {
  RectTransform* view = Viewport();
  Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  if (view == nullptr || canvas == nullptr) {
    return std::nullopt;
  }
  Canvas* root = canvas->RootCanvas();
  const Camera* camera = root->IsOverlay() ? nullptr : root->WorldCamera();
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, camera);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!IsActiveAndEnabled()) {
    return;
  }
  std::optional<Vector2> at = PointerInViewport(eventData);
  if (!at) {
    return;
  }
  // Set only once a start point is known, so OnDrag never measures from a point that wasn't
  // stored.
  dragging = true;
  lastPointer = *at;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging || !IsActiveAndEnabled()) {
    return;
  }
  std::optional<Vector2> at = PointerInViewport(eventData);
  if (!at) {
    return;
  }
  Vector2 delta = *at - lastPointer;
  // Updated even if the clamp refuses the move, so after a pull past the end the content follows
  // as soon as the pointer turns back.
  lastPointer = *at;
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging = false; }

} // namespace engine

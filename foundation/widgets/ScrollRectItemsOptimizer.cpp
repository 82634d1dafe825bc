/*
 * Switches list entries off while they lie outside the viewport. A scroll event starts a delayed
 * routine, which collects the entries afresh and then tests each against the viewport. Both rects
 * are first brought into the canvas's space so that they can be compared.
 */
#include "foundation/widgets/ScrollRectItemsOptimizer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <array>

namespace Scripts::UI::Components {

void ScrollRectItemsOptimizer::Awake() {
  if (engine::Canvas* owner = gameObject()->GetComponentInParent<engine::Canvas>()) {
    canvas = owner->gameObject()->GetComponent<engine::RectTransform>();
  }
  if (scrollRect) {
    scrollListener = scrollRect->OnValueChanged().AddListener([this](engine::Vector2) { OnScrollChanged(); });
  }
}

void ScrollRectItemsOptimizer::OnDestroy() {
  if (scrollRect) {
    scrollRect->OnValueChanged().RemoveListener(scrollListener);
  }
}

void ScrollRectItemsOptimizer::OnScrollChanged() {
  // Restarted on every move, so the pass runs once per pause in scrolling.
  StopRoutine(updateRoutine);
  // While the component is inactive or disabled, a scroll event only cancels the pending pass.
  if (IsActiveAndEnabled()) {
    updateRoutine = StartRoutine(UpdateAfterDelay());
  }
}

engine::Routine ScrollRectItemsOptimizer::UpdateAfterDelay() {
  co_await engine::WaitForSeconds{updateDelay};
  RebuildItems();
  RefreshVisibility();
}

void ScrollRectItemsOptimizer::RebuildItems() {
  // Rebuilt on each pass, so entries added or removed since the last one are accounted for.
  itemsList.clear();
  if (!content) {
    return;
  }
  engine::GameObject* parent = content->gameObject();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i);
    // Entries switched off by Enable keep their own object active, so they still get past this
    // test and can be shown again.
    if (!child->ActiveInHierarchy()) {
      continue;
    }
    if (auto* item = child->GetComponent<Marivel::OptimizedScrollItem>()) {
      itemsList.emplace_back(item);
    }
  }
}

engine::Rect ScrollRectItemsOptimizer::GetCanvasSpaceRect(const engine::RectTransform& rect,
                                                          const engine::RectTransform& canvas) {
  // With canvas-space corners from (-200, -100) to (200, 100) the result is x -200, y -100, width
  // 400, height 200.
  std::array<engine::Vector3, 4> corners = rect.GetWorldCorners();
  for (engine::Vector3& corner : corners) {
    corner = canvas.InverseTransformPoint(corner);
  }
  // bottom-left, top-left, top-right, bottom-right
  return engine::Rect{corners[0].x, corners[0].y, corners[2].x - corners[1].x, corners[2].y - corners[3].y};
}

void ScrollRectItemsOptimizer::RefreshVisibility() {
  if (!viewport || !canvas) {
    return;
  }
  engine::Rect view = GetCanvasSpaceRect(*viewport, *canvas);
  for (auto& item : itemsList) {
    if (!item) {
      continue;
    }
    engine::RectTransform* rect = item->RectTransform();
    // An entry without a rect, such as one whose Awake has not run yet, counts as out of view.
    bool visible = rect != nullptr && GetCanvasSpaceRect(*rect, *canvas).Overlaps(view);
    item->Enable(visible);
  }
}

} // namespace Scripts::UI::Components

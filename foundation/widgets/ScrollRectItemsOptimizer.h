#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/widgets/OptimizedScrollItem.h"

#include <vector>

namespace Scripts::UI::Components {

// Culls a long scroll list: once the list has been still for `updateDelay` seconds (scaled game
// time), items that do not overlap the viewport switch off their expensive parts. Nothing is
// culled before the first scroll change.
class ScrollRectItemsOptimizer : public engine::Component {
public:
  void SetScrollRect(engine::ScrollRect* value) { scrollRect = value; }
  void SetViewport(engine::RectTransform* value) { viewport = value; }
  void SetContent(engine::RectTransform* value) { content = value; }
  void SetUpdateDelay(float seconds) { updateDelay = seconds; }
  const std::vector<engine::Ref<Marivel::OptimizedScrollItem>>& ItemsList() const { return itemsList; }

  // The rectangle's corners taken into the canvas's local space: origin at the bottom-left corner.
  static engine::Rect GetCanvasSpaceRect(const engine::RectTransform& rect, const engine::RectTransform& canvas);
  void RefreshVisibility();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void OnScrollChanged();
  engine::Routine UpdateAfterDelay();
  void RebuildItems();

  float updateDelay = 0.1f;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> viewport;
  engine::Ref<engine::RectTransform> content;
  std::vector<engine::Ref<Marivel::OptimizedScrollItem>> itemsList;
  engine::RoutineHandle updateRoutine;
  engine::Ref<engine::RectTransform> canvas;
  int scrollListener = 0;
};

} // namespace Scripts::UI::Components

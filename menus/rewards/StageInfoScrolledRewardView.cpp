/*
 * Builds a horizontally scrolling reward row and rewinds it whenever it is refilled. Build puts
 * the scroll rect on an outer viewport and the row component on the content inside it, so the
 * returned component belongs to the inner object.
 */
#include "menus/rewards/StageInfoScrolledRewardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

StageInfoScrolledRewardView* StageInfoScrolledRewardView::Build(engine::GameObject& parent, const std::string& name,
                                                                engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* viewport = PopupLayout::Rect(parent, name, position, size);
  // The viewport catches the drags that move the row.
  auto* catcher = viewport->gameObject()->AddComponent<engine::Image>();
  // Alpha 0 keeps the image unseen while it still takes input.
  catcher->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
  engine::RectTransform* content = PopupLayout::Rect(*viewport->gameObject(), "Content", {0.0f, 0.0f}, size);
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  auto* row = content->gameObject()->AddComponent<StageInfoScrolledRewardView>();
  row->scrollRect = scroll;
  return row;
}

void StageInfoScrolledRewardView::Show(const std::vector<RewardData>& rewards) {
  StageInfoRewardView::Show(rewards);
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    if (engine::RectTransform* content = scroll->Content()) {
      // Without this reset, a row the player had scrolled would show the new rewards from the old
      // offset.
      content->SetAnchoredPosition({0.0f, 0.0f});
    }
  }
}

} // namespace Marivel

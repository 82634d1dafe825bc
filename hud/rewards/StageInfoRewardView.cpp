/*
 * Shows a list of rewards as a horizontal row, making tiles on demand and keeping them for later
 * calls. Show fills the tiles by index, hides the rest, records the count in use and then calls
 * Layout, which depends on that count.
 */
#include "hud/rewards/StageInfoRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Marivel {

void StageInfoRewardView::Show(const std::vector<RewardData>& rewards) {
  gameObject()->SetActive(true);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // A slot whose tile was destroyed is refilled in place, so tile i keeps matching reward i.
    if (i >= views.size() || views[i].Get() == nullptr) {
      RewardView* made = RewardView::Build(*gameObject(), "RewardView_" + std::to_string(i), {0.0f, 0.0f}, tileSize);
      if (i >= views.size()) {
        views.emplace_back(made);
      } else {
        views[i] = made;
      }
    }
    views[i].Get()->Show(rewards[i]);
  }
  for (std::size_t i = rewards.size(); i < views.size(); ++i) {
    if (RewardView* view = views[i].Get()) {
      view->Hide();
    }
  }
  shown = static_cast<int>(rewards.size());
  Layout();
}

// The tiles and the count stay as they are, so Views() still returns the last row.
void StageInfoRewardView::Hide() { gameObject()->SetActive(false); }

void StageInfoRewardView::SetSpacing(float value) {
  spacing = value;
  Layout();
}

std::vector<RewardView*> StageInfoRewardView::Views() const {
  std::vector<RewardView*> result;
  for (int i = 0; i < shown && i < static_cast<int>(views.size()); ++i) {
    result.push_back(views[static_cast<std::size_t>(i)].Get());
  }
  return result;
}

void StageInfoRewardView::Layout() {
  const float step = tileSize + spacing;
  // Centres the row on zero: with 3 tiles of 160 and spacing 60 the step is 220, giving -220, 0
  // and 220. A single tile lands at 0.
  const float first = -0.5f * step * static_cast<float>(shown - 1);
  for (int i = 0; i < shown && i < static_cast<int>(views.size()); ++i) {
    if (RewardView* view = views[static_cast<std::size_t>(i)].Get()) {
      if (auto* rect = view->gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({first + step * static_cast<float>(i), 0.0f});
      }
    }
  }
}

} // namespace Marivel

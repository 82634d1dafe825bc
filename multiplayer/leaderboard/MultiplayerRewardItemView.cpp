/*
 * Builds and fills one row of the prize table from a LeaderboardPrizeItem. Show drops the previous
 * item, writes the places and rewards, then connects to the item's events so that the marker and
 * the remaining time follow it. The row shares ownership of the item until Hide, which disconnects
 * both events. A row that Show fills again therefore listens to one item at a time.
 */
#include "multiplayer/leaderboard/MultiplayerRewardItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel::Multiplayer {

using Localization::LocalizationManager;

void MultiplayerRewardItemView::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({1180.0f, 150.0f});
  root.AddComponent<engine::Image>()->SetSprite("MultiplayerMatch/PrizeRow");
  auto* view = root.AddComponent<MultiplayerRewardItemView>();
  engine::RectTransform* marker = PopupLayout::Stretched(root, "ValidMarker");
  auto* glow = marker->gameObject()->AddComponent<engine::Image>();
  glow->SetSprite("MultiplayerMatch/PrizeRowMarked");
  // The glow stretches over the row, so it must not catch pointer input meant for what lies there.
  glow->SetRaycastTarget(false);
  view->validMarker = marker->gameObject();
  view->placeText = PopupLayout::Label(root, "Place", {-440.0f, 12.0f}, {280.0f, 60.0f}, 40.0f);
  view->timeText = PopupLayout::Label(root, "TimeLeft", {-440.0f, -36.0f}, {280.0f, 40.0f}, 26.0f);
  engine::RectTransform* rewards = PopupLayout::Rect(root, "Rewards", {160.0f, 0.0f}, {820.0f, 144.0f});
  auto* tiles = rewards->gameObject()->AddComponent<StageInfoRewardView>();
  tiles->SetTileSize(70.0f);
  view->rewardsView = tiles;
}

void MultiplayerRewardItemView::Show(const std::shared_ptr<LeaderboardPrizeItem>& value) {
  Hide();
  item = value;
  gameObject()->SetActive(true);
  // A null item leaves the row active, with nothing written or connected.
  if (item == nullptr) {
    return;
  }
  if (engine::Text* text = placeText.Get()) {
    // Places 1 to 1 use the single-place text with 1; places 4 to 10 use the range text with both
    // numbers.
    text->SetText(
        item->FromPlace == item->ToPlace
            ? LocalizationManager::GetFormatLocalizedString("MULTIPLAYER_REWARD_VIEW_POSITION", {item->FromPlace})
            : LocalizationManager::GetFormatLocalizedString("MULTIPLAYER_REWARD_VIEW_POSITIONS",
                                                            {item->FromPlace, item->ToPlace}));
  }
  if (StageInfoRewardView* tiles = rewardsView.Get()) {
    tiles->Show(item->GetRewardAsRewardData());
  }
  if (engine::GameObject* marker = validMarker.Get()) {
    marker->SetActive(item->IsValid);
  }
  validChanged = item->OnIsValidChangedEvent.Connect([this](bool valid) {
    if (engine::GameObject* marker = validMarker.Get()) marker->SetActive(valid);
  });
  // A reused row may still hold the time of its last item, and an item that is not valid writes
  // none.
  if (engine::Text* text = timeText.Get()) {
    text->SetText("");
  }
  if (item->IsValid) {
    ShowTimeLeft(item->TimeLeft);
    timeChanged = item->OnTimeLeftChangedEvent.Connect([this](std::chrono::seconds left) { ShowTimeLeft(left); });
  }
}

void MultiplayerRewardItemView::ShowTimeLeft(std::chrono::seconds left) {
  if (engine::Text* text = timeText.Get()) {
    text->SetText(StringExtensions::ToFormatTimeString(
        left, LocalizationManager::GetLocalizedString("MULTIPLAYER_REWARD_VIEW_WILL_RESET_IN")));
  }
}

void MultiplayerRewardItemView::Hide() {
  // Disconnect before releasing: this may be the last owner of the item whose events these are.
  validChanged.Disconnect();
  timeChanged.Disconnect();
  item = nullptr;
}

} // namespace Marivel::Multiplayer

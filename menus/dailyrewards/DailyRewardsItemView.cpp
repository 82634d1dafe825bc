/*
 * Builds a day tile's object tree in code and keeps it in step with one model at a time. Show
 * drops the previous model's listeners, copies the fixed texts and icon once, then connects to the
 * model's two events, so later flag changes reach the tick and the glow without another Show. Hide
 * ends those connections and the tick's animation, and also serves as the clean-up on destruction.
 */
#include "menus/dailyrewards/DailyRewardsItemView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "platform/tween/TransformTweens.h"

namespace Marivel {

// Child positions and sizes are fractions of size, so one layout serves both the calendar tiles
// and the larger current-day tile. With size 200 the tile is 200 by 250 and the icon 120 by 120.
DailyRewardsItemView* DailyRewardsItemView::Build(engine::GameObject& parent, const std::string& name,
                                                  engine::Vector2 position, float size) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, {size, size * 1.25f});
  auto* view = rect->gameObject()->AddComponent<DailyRewardsItemView>();
  engine::GameObject& tile = *rect->gameObject();
  engine::RectTransform* glow = PopupLayout::Stretched(tile, "SelectedMarker");
  auto* glowImage = glow->gameObject()->AddComponent<engine::Image>();
  glowImage->SetSprite("Daily/Selected");
  glowImage->SetType(engine::ImageType::Sliced);
  glowImage->SetRaycastTarget(false);
  view->selectedMarker = glow->gameObject();
  auto* background = PopupLayout::Stretched(tile, "Tile")->gameObject()->AddComponent<engine::Image>();
  background->SetSprite("Daily/DayTile");
  background->SetType(engine::ImageType::Sliced);
  background->SetRaycastTarget(false);
  view->dayText = PopupLayout::Label(tile, "Day", {0.0f, size * 0.45f}, {size * 0.9f, size * 0.2f}, size * 0.14f);
  auto* icon = PopupLayout::Rect(tile, "Icon", {0.0f, size * 0.04f}, {size * 0.6f, size * 0.6f})
                   ->gameObject()
                   ->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  view->iconImage = icon;
  view->amountText =
      PopupLayout::Label(tile, "Amount", {0.0f, -size * 0.44f}, {size * 0.9f, size * 0.22f}, size * 0.16f);
  auto* tick = PopupLayout::Rect(tile, "ReceivedMarker", {size * 0.3f, -size * 0.18f}, {size * 0.42f, size * 0.42f})
                   ->gameObject();
  auto* tickImage = tick->AddComponent<engine::Image>();
  tickImage->SetSprite("Daily/Received");
  tickImage->SetRaycastTarget(false);
  view->receivedMarker = tick;
  return view;
}

// Hide runs first so that showing a second model, or the same one again, does not leave two sets
// of listeners. A null model still activates the tile, but leaves its old texts and icon in place
// and connects nothing.
void DailyRewardsItemView::Show(std::shared_ptr<DailyRewardsItemModel> value) {
  Hide();
  model = std::move(value);
  gameObject()->SetActive(true);
  if (model == nullptr) {
    return;
  }
  if (engine::Image* icon = iconImage.Get()) icon->SetSprite(model->SpriteAddressable);
  if (engine::Text* text = amountText.Get()) text->SetText(std::to_string(model->Amount));
  if (engine::Text* text = dayText.Get()) {
    text->SetText(
        Localization::LocalizationManager::GetFormatLocalizedString("DAILYREWARD_DAY_TILE", {model->DayIndex}));
  }
  RefreshSelected();
  RefreshReceived(true);
  // The callbacks hold a Ref rather than a plain this, and do nothing once it no longer resolves
  // to the view.
  engine::Ref<DailyRewardsItemView> self(this);
  receivedListener = model->OnIsReceivedChangedEvent().Connect([self] {
    if (DailyRewardsItemView* view = self.Get()) view->RefreshReceived(true);
  });
  selectedListener = model->OnIsSelectedChangedEvent().Connect([self] {
    if (DailyRewardsItemView* view = self.Get()) view->RefreshSelected();
  });
}

void DailyRewardsItemView::RefreshSelected() {
  if (engine::GameObject* marker = selectedMarker.Get()) marker->SetActive(model != nullptr && model->IsSelected());
}

void DailyRewardsItemView::RefreshReceived(bool animate) {
  engine::GameObject* marker = receivedMarker.Get();
  if (marker == nullptr || model == nullptr) return;
  marker->SetActive(model->IsReceived());
  if (model->IsReceived() && animate) {
    // The running tween is stopped before the scale goes back to zero; otherwise two tweens would
    // write the same scale. A day that is not received just has its marker switched off.
    if (scale != nullptr) scale->Kill();
    marker->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    scale =
        platform::tween::TransformTweens::Scale(marker->transform(), {1.0f, 1.0f, 1.0f}, receivedMarkerScaleDuration);
  }
}

// Leaves the tile's active state and its model alone. A tick stopped halfway keeps its partial
// scale until the next refresh of a received day restarts it from zero.
void DailyRewardsItemView::Hide() {
  receivedListener.Disconnect();
  selectedListener.Disconnect();
  if (scale != nullptr) {
    scale->Kill();
    scale = nullptr;
  }
}

void DailyRewardsItemView::OnDestroy() { Hide(); }

} // namespace Marivel

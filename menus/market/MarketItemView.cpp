/*
 * Builds one market tile and binds it to an offer. Build creates the widgets once; Show can then
 * be called repeatedly to put another offer on the same tile, replacing its texts, icon and click
 * handlers and restarting the fade-in. A press on the buy button only raises the tile's event with
 * the offer, and whoever listens does the buying. Hide takes the tile off screen but keeps it for
 * the next Show.
 */
#include "menus/market/MarketItemView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/market/ItemsProbabilitiesPopup.h"
#include "platform/tween/Tweens.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/catalog/LootboxInventoryItem.h"

#include <algorithm>

namespace Marivel {

namespace tw = platform::tween;

MarketItemView* MarketItemView::Build(engine::GameObject& parent, const std::string& name) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, {0.0f, 0.0f}, TILE_SIZE);
  auto* view = rect->gameObject()->AddComponent<MarketItemView>();
  view->canvasGroup = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* background = rect->gameObject()->AddComponent<engine::Image>();
  background->SetSprite("Market/Tile");
  background->SetType(engine::ImageType::Sliced);
  background->SetRaycastTarget(false);
  engine::GameObject& tile = *rect->gameObject();
  auto* icon =
      PopupLayout::Rect(tile, "Icon", {0.0f, 75.0f}, {170.0f, 170.0f})->gameObject()->AddComponent<engine::Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  view->iconImage = icon;
  view->nameText = PopupLayout::Label(tile, "Name", {0.0f, -35.0f}, {250.0f, 46.0f}, 30.0f);
  view->descriptionText = PopupLayout::Label(tile, "Description", {0.0f, -82.0f}, {250.0f, 44.0f}, 22.0f);
  engine::Text* price = nullptr;
  view->purchaseButton = PopupLayout::ButtonWithCaption(tile, "BuyButton", {0.0f, -145.0f}, {230.0f, 66.0f}, &price);
  if (price != nullptr) {
    price->SetFontSize(30.0f);
    price->SetRichText(true);
  }
  view->priceText = price;
  engine::Text* info = nullptr;
  view->lootboxContentButton =
      PopupLayout::ButtonWithCaption(tile, "ContentButton", {100.0f, 150.0f}, {60.0f, 60.0f}, &info);
  if (engine::Image* image = view->lootboxContentButton->gameObject()->GetComponent<engine::Image>()) {
    image->SetSprite("Market/InfoButton");
    image->SetType(engine::ImageType::Simple);
  }
  // The button is recognised by its sprite alone, so its caption is switched off.
  if (info != nullptr) {
    info->gameObject()->SetActive(false);
  }
  return view;
}

// Width and height are clamped separately: with a maximum of 200 by 200, a 400 by 100 picture
// gives 200 by 100, while 120 by 90 stays as it is.
engine::Vector2 MarketItemView::ClampedIconSize(engine::Vector2 native, engine::Vector2 maxSize) {
  return {std::clamp(native.x, 0.0f, maxSize.x), std::clamp(native.y, 0.0f, maxSize.y)};
}

void MarketItemView::Show(const MarketItemModel& model) {
  target = model;
  gameObject()->SetActive(true);
  // The old fade has to end before the alpha is reset, or it could go on writing its own values
  // over the new one.
  StopTweens();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(0.0f);
  }
  if (engine::Text* text = nameText.Get()) text->SetText(model.DisplayName);
  if (engine::Text* text = descriptionText.Get()) text->SetText(model.Description);
  if (engine::Text* text = priceText.Get()) text->SetText(model.GetPriceString());
  if (engine::Button* button = purchaseButton.Get()) {
    engine::Ref<MarketItemView> self(this);
    // The tile is reused, so the handler of the previous Show must go; otherwise one click would
    // raise the event several times.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([self] {
      if (MarketItemView* view = self.Get()) {
        // The handler passes on a copy, because a listener may call Show on this tile and
        // overwrite `target` while the event is still running.
        const MarketItemModel chosen = view->target;
        view->onBuyButtonClickedEvent.Invoke(chosen);
      }
    });
  }
  // The lookup decides whether the offer is a loot box: a null result hides the content button and
  // leaves it without a handler.
  const auto lootbox = ItemsCatalog::GetItemById<LootboxInventoryItem>(model.Id);
  if (engine::Button* button = lootboxContentButton.Get()) {
    button->gameObject()->SetActive(lootbox != nullptr);
    button->OnClick().RemoveAllListeners();
    if (lootbox != nullptr) {
      // The lambda keeps its own handle to the item and asks for the chances only when clicked.
      button->OnClick().AddListener([lootbox] {
        if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
          dialogs->OpenItemsProbabilitiesPopup(lootbox->GetItemsDropProbabilities());
        }
      });
    }
  }
  if (engine::Image* icon = iconImage.Get()) {
    icon->gameObject()->SetActive(!model.IconAddressable.empty());
    icon->SetSprite(model.IconAddressable);
    // Without a usable sprite size the icon keeps the size it had, rather than shrinking to
    // nothing.
    if (icon->SpriteSize().x > 0.0f && icon->SpriteSize().y > 0.0f) {
      icon->GetRectTransform()->SetSizeDelta(ClampedIconSize(icon->SpriteSize(), maxSize));
    }
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    engine::Ref<engine::CanvasGroup> held(group);
    // The tween reads and writes through a Ref, so it can outlive the canvas group. The getter
    // then answers 1, the end value, and the setter does nothing.
    appear = tw::Tweens::To<float>([held] { return held ? held->Alpha() : 1.0f; },
                                   [held](float a) {
                                     if (held) held->SetAlpha(a);
                                   },
                                   1.0f, APPEAR_DURATION);
    appear->SetUpdate(tw::UpdateType::Unscaled);
  }
}

// Clearing the pointer after the kill makes repeated calls harmless; Show, Hide and OnDestroy all
// rely on that.
void MarketItemView::StopTweens() {
  if (appear != nullptr) {
    appear->Kill();
    appear = nullptr;
  }
}

void MarketItemView::Hide() {
  StopTweens();
  if (engine::Button* button = purchaseButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
  gameObject()->SetActive(false);
}

void MarketItemView::OnDestroy() {
  StopTweens();
  onBuyButtonClickedEvent.Clear();
}

} // namespace Marivel

/*
 * Shows a price made of one or more resources and, on a click, picks one of two actions by
 * comparing that price with the player's balance. Build creates the scene objects; Initialize must
 * follow to supply prices and actions, and may be called again to reuse the button. The balance is
 * checked at the click, so it may differ from what it was when the price was shown. SetCanBuy
 * changes only the markers and their label and has no part in that choice.
 */
#include "menus/market/PurchaseButton.h"

#include "engine/ui/Image.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>

namespace Marivel {

PurchaseButton* PurchaseButton::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size) {
  engine::Text* caption = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(parent, name, position, size, &caption);
  engine::GameObject& root = *button->gameObject();
  // Prices contain sprite tags, which would appear as plain text without rich text.
  caption->SetRichText(true);
  auto marker = [&root, size](const char* markerName, const char* sprite) {
    // Places the marker near the upper right corner, scaled to the button: a size of 300 by 100
    // gives the offset (142, 42) and a square of 40.
    engine::RectTransform* rect = PopupLayout::Rect(root, markerName, {size.x / 2.0f - 8.0f, size.y / 2.0f - 8.0f},
                                                    {size.y * 0.4f, size.y * 0.4f});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return rect->gameObject();
  };
  auto* view = root.AddComponent<PurchaseButton>();
  view->button = button;
  view->priceText = caption;
  view->canBuyObject = marker("CanBuy", "Economy/CanBuy");
  view->cannotBuyObject = marker("CannotBuy", "Economy/CannotBuy");
  view->cannotBuyText =
      PopupLayout::Label(root, "CannotBuyText", {0.0f, -size.y / 2.0f - 26.0f}, {size.x, 40.0f}, 26.0f);
  // Both markers occupy the same spot, so one must be hidden. Until SetCanBuy is called the button
  // shows the can-buy marker.
  view->cannotBuyObject->SetActive(false);
  view->Awake();
  return view;
}

void PurchaseButton::Awake() {
  // The account stays null while no application manager is registered; OnClick then looks it up
  // again.
  const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  playerAccount = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
}

std::string PurchaseButton::PriceText(const std::vector<Resource>& prices) {
  std::string text;
  for (const Resource& price : prices) {
    std::string one = PRICE_TEMPLATE;
    const std::string amount = std::to_string(std::max(0, price.Amount()));
    // An amount of 250 with a type numbered 3 becomes "250 <sprite=3>". The enum's number is the
    // sprite index, so renumbering ResourceType changes the icons. Both placeholders must stay in
    // the template, because replace throws when find comes back empty-handed.
    one.replace(one.find("{1}"), 3, amount);
    one.replace(one.find("{0}"), 3, std::to_string(static_cast<int>(price.Type())));
    text += (text.empty() ? "" : " ") + one;
  }
  return text;
}

void PurchaseButton::Initialize(const std::string& text, std::vector<Resource> newPrices, Action success,
                                Action failure) {
  onSuccess = std::move(success);
  onFailure = std::move(failure);
  prices = std::move(newPrices);
  if (engine::Button* shown = button.Get()) {
    // Without this, each further Initialize would add another handler and one click would run the
    // action several times. It also removes handlers that others put on this button.
    shown->OnClick().RemoveAllListeners();
    shown->OnClick().AddListener([this] { OnClick(); });
  }
  if (engine::Text* label = priceText.Get()) {
    label->SetText((text.empty() ? std::string() : text + " ") + PriceText(prices));
  }
}

void PurchaseButton::OnClick() {
  if (playerAccount == nullptr) {
    Awake();
  }
  // A missing account or a negative amount leads to the failure action, even though PriceText
  // displays the negative amount as 0. With an account present, an empty price list counts as
  // affordable.
  const bool affordable =
      playerAccount != nullptr && std::all_of(prices.begin(), prices.end(), [this](const Resource& price) {
        return price.Amount() >= 0 && playerAccount->HasEnoughOfResource(price.Type(), price.ItemId(), price.Amount());
      });
  const Action& action = affordable ? onSuccess : onFailure;
  if (action) {
    action();
  }
}

void PurchaseButton::SetInteractable(bool value) {
  if (engine::Button* shown = button.Get()) {
    shown->SetInteractable(value);
  }
}

void PurchaseButton::SetCanBuy(bool value, const std::string& text) {
  if (engine::Text* label = cannotBuyText.Get()) {
    label->SetText(text);
  }
  if (engine::GameObject* marker = canBuyObject.Get()) {
    marker->SetActive(value);
  }
  if (engine::GameObject* marker = cannotBuyObject.Get()) {
    marker->SetActive(!value);
  }
}

void PurchaseButton::OnDestroy() {
  // The click handler holds a bare this pointer, so it has to be gone before the component is.
  if (engine::Button* shown = button.Get()) {
    shown->OnClick().RemoveAllListeners();
  }
}

} // namespace Marivel

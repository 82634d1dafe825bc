/*
 * Builds a strip with a title and a balance label, then polls the player's account each update to
 * keep the balances current. ShowCurrencies picks the list and goes through the same Update as a
 * frame does, so its text is written at once. Update compares numbers first and has BalanceText
 * format the line only when something changed.
 */
#include "menus/market/CurrencyBar.h"

#include "backend/user/PlayFabUserManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel {

// The title gets half the width less 240, so `width` must exceed 480; 800 leaves it 160.
CurrencyBar* CurrencyBar::Build(engine::GameObject& parent, engine::Vector2 position, float width) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, "TopBar", position, {width, 96.0f});
  auto* bar = rect->gameObject()->AddComponent<CurrencyBar>();
  auto* strip = rect->gameObject()->AddComponent<engine::Image>();
  strip->SetSprite("Market/TopBar");
  strip->SetType(engine::ImageType::Sliced);
  strip->SetRaycastTarget(false);
  bar->titleText = PopupLayout::Label(*rect->gameObject(), "Title", {-width / 4.0f + 120.0f, 0.0f},
                                      {width / 2.0f - 240.0f, 80.0f}, 48.0f);
  bar->balanceText =
      PopupLayout::Label(*rect->gameObject(), "Balance", {width / 4.0f, 0.0f}, {width / 2.0f - 40.0f, 80.0f}, 40.0f);
  bar->balanceText->SetRichText(true);
  bar->balanceText->SetAlignment(engine::TextAlignment::Right);
  return bar;
}

void CurrencyBar::SetTitle(const std::string& text) {
  if (engine::Text* title = titleText.Get()) title->SetText(text);
}

void CurrencyBar::ShowCurrencies(std::vector<ResourceType> types) {
  currencies = std::move(types);
  // Forced because two currencies with equal balances would compare as unchanged, leaving the old
  // sprite tags on screen.
  dirty = true;
  Update();
}

// Without an account or a matching model the amount is 0: 250 of type value 2 and none of type
// value 3 give "250 <sprite=2>    0 <sprite=3>".
std::string CurrencyBar::BalanceText() const {
  const auto account = PlayFabUserManager::Account();
  std::string text;
  for (ResourceType type : currencies) {
    const CurrencyModel* model = account != nullptr ? account->GetCurrencyByItemType(type) : nullptr;
    if (!text.empty()) text += "    ";
    text += std::to_string(model != nullptr ? model->Value : 0) + " <sprite=" + std::to_string(static_cast<int>(type)) +
            ">";
  }
  return text;
}

void CurrencyBar::Update() {
  const auto account = PlayFabUserManager::Account();
  // New slots start at -1, so even a zero balance counts as a change the first time.
  shownValues.resize(currencies.size(), -1);
  for (std::size_t i = 0; i < currencies.size(); ++i) {
    const CurrencyModel* model = account != nullptr ? account->GetCurrencyByItemType(currencies[i]) : nullptr;
    const int value = model != nullptr ? model->Value : 0;
    if (value != shownValues[i]) {
      shownValues[i] = value;
      dirty = true;
    }
  }
  if (dirty) {
    dirty = false;
    if (engine::Text* balance = balanceText.Get()) balance->SetText(BalanceText());
  }
}

} // namespace Marivel

/*
 * Adds prices to the leveling panel by summing the cost of each level the selected items would
 * fully reach. The base class calls RefreshTargetLevelDisplayData when the selection changes, and
 * the override here follows it with a new button caption and click handler. The same price
 * calculation feeds the caption and, through the base click handler, the request, so the player is
 * shown the sum that is sent.
 */
#include "character_menu/leveling/CharacterLevelingView.h"

#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"

namespace Marivel {

using Localization::LocalizationManager;

// The base must run first: it installs its own level-up listener, which RefreshPurchaseButton then
// replaces with the one that fits the current level.
void CharacterLevelingView::Show(const LevelingViewData& data) {
  LevelingView::Show(data);
  RefreshPurchaseButton();
  RefreshTargetLevelDisplayData();
}

void CharacterLevelingView::RefreshTargetLevelDisplayData() {
  LevelingView::RefreshTargetLevelDisplayData();
  RefreshPurchaseButton();
}

// Sums the price rows above the current level. From level 3 with experience enough for level 5,
// rows 4 and 5 are added, and two prices of 100 with the same name merge into one of 200.
std::optional<std::vector<PlayFabPrice>> CharacterLevelingView::GetPricesForTargetLevel() const {
  std::vector<PlayFabPrice> prices;
  const auto& model = Target().ExperienceModel;
  if (model == nullptr) {
    return prices;
  }
  // This level is not rounded up as in GetTargetLevel, so a level that is merely begun costs
  // nothing yet and the list may be empty.
  const int reach = model->GetLevelByExperience(GetTargetExperience());
  const auto rows = model->GetRecords();
  for (int level = model->Level + 1; level <= reach && level <= model->GetMaxPossibleLevel(); ++level) {
    for (const auto& row : rows) {
      if (row.Id != level) {
        continue;
      }
      for (const auto& price : row.Prices) {
        auto same =
            std::find_if(prices.begin(), prices.end(), [&](const PlayFabPrice& p) { return p.Name == price.Name; });
        if (same != prices.end()) {
          same->AddAmount(price.Amount);
        } else {
          prices.emplace_back(price.Name, price.Amount);
        }
      }
      break;
    }
  }
  return prices;
}

void CharacterLevelingView::RefreshPurchaseButton() {
  engine::Button* button = levelUpButton.Get();
  const auto& model = Target().ExperienceModel;
  if (button == nullptr || model == nullptr) {
    return;
  }
  // This runs on each selection change; without the removal the handlers would pile up and one
  // click would act several times.
  button->OnClick().RemoveAllListeners();
  engine::Text* label = levelUpButtonText.Get();
  if (model->Level < model->GetMaxPossibleLevel()) {
    std::string text;
    const auto prices = GetPricesForTargetLevel().value_or(std::vector<PlayFabPrice>{});
    for (const auto& price : prices) {
      text += (text.empty() ? "" : " ") + price.GetAmountAndIconString();
    }
    if (label != nullptr) {
      // An empty sum, as when no new level is reached, falls back to the plain level-up caption.
      label->SetText(text.empty() ? LocalizationManager::GetLocalizedString("GENERAL_LEVEL_UP") : " " + text);
    }
    button->OnClick().AddListener([this] { OnLevelUpButtonClicked(); });
  } else {
    if (label != nullptr) {
      label->SetText(LocalizationManager::GetLocalizedString("GENERAL_MAX_LEVEL_REACHED"));
    }
    button->OnClick().AddListener([this] { ShowMaxLevelReachedPopup(); });
  }
}

void CharacterLevelingView::ShowMaxLevelReachedPopup() {
  if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
    dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString(MAXED_TITLE_KEY),
                                  LocalizationManager::GetLocalizedString(MAXED_MESSAGE_KEY), true, true);
  }
}

} // namespace Marivel

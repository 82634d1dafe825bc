/*
 * Turns the player's account into editable rows and turns an edited row into a backend request.
 * Show makes fresh models from the account, subscribes to them and hands them to a pool of row
 * views; a row's event comes back to OnCurrencyValueChanged, which sends the request and calls
 * Show again on success. Models last for one Show, while views are kept and reused.
 */
#include "menus/cheats/CheatsResourcesDialog.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/market/EconomyLayout.h"
#include "progression/account/PlayerAccount.h"

#include <cstdlib>

namespace Marivel {

CheatsResourcesDialog* CheatsResourcesDialog::Build(engine::GameObject& parent) {
  engine::RectTransform* root = PopupLayout::Stretched(parent, "CheatsResourcesDialog");
  auto* dialog = root->gameObject()->AddComponent<CheatsResourcesDialog>();
  engine::Image* overlay = PopupLayout::Overlay(*root->gameObject(), engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  dialog->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(*root->gameObject(), {1160.0f, 1000.0f})->gameObject();
  dialog->rows = PopupLayout::Rect(panel, "Rows", {0.0f, 40.0f}, {1100.0f, 860.0f})->gameObject();
  dialog->closeButton =
      EconomyLayout::Button(panel, "CloseButton", {0.0f, -440.0f}, {300.0f, 90.0f}, "CHEATS_CLOSE_BUTTON", 34.0f);
  // The panel starts inactive, and Show activates it.
  root->gameObject()->SetActive(false);
  return dialog;
}

void CheatsResourcesDialog::Show() {
  gameObject()->SetActive(true);
  const auto account = PlayFabUserManager::Account();
  models.clear();
  if (account != nullptr) {
    for (const std::optional<CurrencyModel>* currency :
         {&account->HardCurrency, &account->StoryCurrency, &account->SocialCurrency, &account->ArenaCurrency,
          &account->TrackCurrency, &account->ValleyCurrency}) {
      // Currencies are optional in the account, and one without a value gets no row.
      if (!currency->has_value()) continue;
      auto model = std::make_shared<CheatsInputModel>();
      model->InitialValue = (*currency)->Value;
      model->Type = (*currency)->ResourceType;
      models.push_back(model);
    }
    for (const auto& energy : account->Energy) {
      auto model = std::make_shared<CheatsInputModel>();
      model->InitialValue = energy.Value;
      model->Type = energy.ResourceType;
      models.push_back(model);
    }
  }
  // The lambdas below hold a bare this, so they test the watcher first and do nothing once the
  // dialog is gone.
  const auto watch = life.Watcher();
  for (const auto& model : models) {
    model->Name = Localization::LocalizationManager::GetLocalizedResourceName(model->Type);
    model->ImageAddressable = std::string(Common::EnumName(model->Type));
    model->OnRefreshButtonClickedEvent.Add([this, watch](const std::string& name, int value) {
      if (watch.Alive()) OnCurrencyValueChanged(name, value);
    });
  }
  engine::GameObject* parent = rows.Get();
  // Views are only added when there are more models than rows so far. Row 0 sits at y = 380, row 1
  // at 284 and so on: a step of 96 leaves a gap of 12 between rows 84 high.
  while (parent != nullptr && views.size() < models.size()) {
    views.emplace_back(CheatsInputView::Build(*parent, "CheatsInputView_" + std::to_string(views.size()),
                                              {0.0f, 380.0f - 96.0f * static_cast<float>(views.size())}));
  }
  for (std::size_t i = 0; i < views.size(); ++i) {
    // Rows left over from a longer earlier list are hidden, not destroyed.
    if (i < models.size())
      views[i]->Show(models[i]);
    else
      views[i]->Hide();
  }
  for (engine::Button* button : {overlayButton.Get(), closeButton.Get()}) {
    if (button == nullptr) continue;
    // Show also runs after each successful change, so without this the buttons would gather one
    // more listener every time.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this, watch] {
      if (watch.Alive()) Hide();
    });
  }
}

std::vector<CheatsInputView*> CheatsResourcesDialog::Views() const {
  std::vector<CheatsInputView*> shown;
  for (const auto& view : views) {
    if (view && view->gameObject()->ActiveSelf()) shown.push_back(view.Get());
  }
  return shown;
}

void CheatsResourcesDialog::OnCurrencyValueChanged(const std::string& currencyName, int value) {
  const auto account = PlayFabUserManager::Account();
  const CurrencyModel* currency = account != nullptr ? account->GetCurrencyByPlayFabName(currencyName) : nullptr;
  // A currency the account doesn't hold counts as 0, so the whole typed value becomes the
  // difference.
  const int current = currency != nullptr ? currency->Value : 0;
  // Widened before subtracting so that values far apart can't overflow. With a balance of 500,
  // typing 200 gives 300 with the flag false, and typing 650 gives 150 with the flag true.
  const long long difference = std::llabs(static_cast<long long>(value) - current);
  if (difference == 0) {
    return;
  }
  const auto watch = life.Watcher();
  PlayFabCloudScriptManager::Cheats_ChangeResources(
      currencyName, static_cast<int>(difference), value > current,
      [this, watch] {
        if (!watch.Alive()) return;
        // Show replaces the models, so the old ones are unsubscribed first; one still held
        // elsewhere then can't call back here.
        for (const auto& model : models) model->OnRefreshButtonClickedEvent.Clear();
        Show();
      },
      [currencyName](const platform::playfab::PlayFabError& error) {
        engine::Debug::LogWarning("Cheats: addResources for " + currencyName + " failed: " + error.ErrorMessage);
      });
}

void CheatsResourcesDialog::Hide() {
  for (engine::Button* button : {overlayButton.Get(), closeButton.Get()}) {
    if (button != nullptr) button->OnClick().RemoveAllListeners();
  }
  // The models stay in the list until the next Show, but without listeners.
  for (const auto& model : models) model->OnRefreshButtonClickedEvent.Clear();
  gameObject()->SetActive(false);
}

} // namespace Marivel

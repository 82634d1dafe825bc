/*
 * Runs the purchase of one HP restoration as a dialog. Initialize fills the texts from the price
 * and the account's balance and binds the buttons; Yes checks that balance, then asks the backend
 * and waits, while No runs the caller's noAction and closes. A granted restoration refreshes the
 * balances, runs yesAction and closes; a refusal or failure unlocks the buttons for another try.
 * With too little currency the dialog gives way to a market offer, whose answers lead back to a
 * new restore dialog with the same price and actions.
 */
#include "battle/hp/RestoreHPPopup.h"

#include "battle/services/BattlePorts.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/account/PlayerAccount.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Marivel {

using Common::Container::ContainerManager;
using Localization::FormatArgument;
using Localization::LocalizationManager;

namespace {

std::shared_ptr<PlayerAccount> LocalAccount() {
  auto application = ContainerManager::Get<Application::ApplicationManager>();
  return application ? application->PlayerAccountAs<PlayerAccount>() : nullptr;
}

std::shared_ptr<DialogManager> Dialogs() { return ContainerManager::Get<DialogManager>(); }

// Opens a fresh restore dialog with the same price and actions (after the market, or when the
// player declined it).
void ReopenRestoreDialog(const PlayFabPrice& price, const RestoreHPPopup::Action& yes,
                         const RestoreHPPopup::Action& no) {
  // A missing DialogManager and a failed opening both fall through to the fallback, so the player
  // gets either a new dialog or the No action.
  if (auto dialogs = Dialogs()) {
    if (dialogs->OpenRestoreHPPopup(price, yes, no) != nullptr) {
      return;
    }
  }
  // Without the dialog the player could never leave the frozen battle: answer as a "No".
  engine::Debug::LogError("RestoreHPPopup: the restore dialog could not be opened again");
  if (no) {
    no();
  }
}

} // namespace

// Stores the created texts and buttons in the component's refs, which Initialize fills and binds
// later. The captions are set here because they don't depend on the price.
void RestoreHPPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<RestoreHPPopup>();
  PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  engine::GameObject& panel = *PopupLayout::Panel(root, {900.0f, 640.0f})->gameObject();
  view->messageText = PopupLayout::Label(panel, "Message", {0.0f, 200.0f}, {820.0f, 180.0f}, 42.0f);
  view->currencyText = PopupLayout::Label(panel, "Currency", {0.0f, 60.0f}, {820.0f, 70.0f}, 40.0f);
  view->currentAmountText = PopupLayout::Label(panel, "CurrentAmount", {-200.0f, -40.0f}, {360.0f, 70.0f}, 40.0f);
  view->amountAfterText = PopupLayout::Label(panel, "AmountAfterRestoration", {200.0f, -40.0f}, {360.0f, 70.0f}, 40.0f);
  engine::Text* yesCaption = nullptr;
  engine::Text* noCaption = nullptr;
  view->noButton = PopupLayout::ButtonWithCaption(panel, "NoButton", {-210.0f, -220.0f}, {360.0f, 110.0f}, &noCaption);
  view->yesButton =
      PopupLayout::ButtonWithCaption(panel, "YesButton", {210.0f, -220.0f}, {360.0f, 110.0f}, &yesCaption);
  if (noCaption != nullptr) noCaption->SetText(LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_NO"));
  if (yesCaption != nullptr) yesCaption->SetText(LocalizationManager::GetLocalizedString("CONFIRMATION_POPUP_YES"));
}

void RestoreHPPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<RestoreHPPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void RestoreHPPopup::Initialize(const PlayFabPrice& restorePrice, Action yes, Action no) {
  price = restorePrice;
  yesAction = std::move(yes);
  noAction = std::move(no);
  // Answers to an earlier opening no longer reach this one.
  life.Invalidate();

  auto account = LocalAccount();
  CurrencyModel* currency = account ? account->GetCurrencyByPlayFabName(price.Name) : nullptr;
  if (currency == nullptr) {
    engine::Debug::LogError("RestoreHPPopup: the player has no currency '" + price.Name + "'");
  }
  // Without a currency the texts fall back to the raw price name, a balance of 0 and type 0, so
  // the dialog still opens and No still works.
  const std::string currencyName =
      currency != nullptr ? LocalizationManager::GetLocalizedResourceName(currency->ResourceType) : price.Name;
  const long long balance = currency != nullptr ? currency->Value : 0;
  if (messageText) {
    messageText->SetText(LocalizationManager::GetFormatLocalizedString(
        "RESTORE_HP_POPUP_RESTORE_CONFIRMATION",
        {FormatArgument(static_cast<long long>(price.Amount)), FormatArgument(currencyName)}));
  }
  if (currencyText) {
    const int type = currency != nullptr ? static_cast<int>(currency->ResourceType) : 0;
    currencyText->SetText(LocalizationManager::GetFormatLocalizedString(
        "RESTORE_HP_POPUP_CURRENCY_FORMAT", {FormatArgument(type), FormatArgument(currencyName)}));
  }
  if (currentAmountText) {
    currentAmountText->SetText(std::to_string(balance));
  }
  // A balance of 30 with a price of 50 shows -20.
  if (amountAfterText) {
    // 64-bit: negative when the player cannot pay.
    amountAfterText->SetText(
        std::to_string(static_cast<std::int64_t>(balance) - static_cast<std::int64_t>(price.Amount)));
  }

  // Listeners add up: without clearing them, a second Initialize would make one click run OnYes or
  // OnNo twice.
  UnbindButtons();
  if (yesButton) yesButton->OnClick().AddListener([this] { OnYes(); });
  if (noButton) noButton->OnClick().AddListener([this] { OnNo(); });
  SetButtonsInteractable(true);
}

void RestoreHPPopup::OnYes() {
  // Keeps a second click from sending another request while the first is unanswered.
  if (waiting || IsClosed()) {
    return;
  }
  auto account = LocalAccount();
  // A missing account counts as too little currency. This is only a local check; the backend's
  // answer decides whether the HP is restored.
  if (!account || !account->HasEnoughCurrency(price.Name, price.Amount)) {
    ShowNotEnoughCurrency();
    return;
  }
  auto backend = BattlePorts::Get().Backend;
  if (!backend) {
    OnRestoreFailed("no backend");
    return;
  }
  // Set before the call: an answer that arrives inside TryRestoreHP clears the flag, and setting
  // it afterwards would leave the dialog locked.
  waiting = true;
  SetButtonsInteractable(false);
  // Both callbacks capture a raw this, so they ask the watcher before touching it. The watcher
  // goes dead when the dialog is destroyed or initialized again.
  backend->TryRestoreHP(
      [this, watch = life.Watcher()](bool restored) {
        if (watch.Alive()) {
          OnRestoreAnswer(restored);
        } else if (restored) {
          engine::Debug::LogWarning("RestoreHPPopup: the HP was restored after the dialog had closed");
        }
      },
      [this, watch = life.Watcher()](const std::string& error) {
        if (watch.Alive()) {
          OnRestoreFailed(error);
        }
      });
}

void RestoreHPPopup::OnRestoreAnswer(bool restored) {
  waiting = false;
  // A refusal is no error: the dialog stays open with its texts unchanged and both buttons work
  // again.
  if (!restored) {
    SetButtonsInteractable(true);
    return;
  }
  // The server took the price; the balances are fetched again while the dance goes on.
  if (const auto& refresh = BattlePorts::Get().AccountRefresh) {
    // The callbacks capture nothing of the dialog, because it closes below without waiting for the
    // refresh.
    refresh->RefreshInventoryAndCurrencies(
        [] {},
        [](const std::string& error) {
          engine::Debug::LogError("RestoreHPPopup: the balances could not be refreshed after the restore: " + error);
        });
  } else {
    engine::Debug::LogError("RestoreHPPopup: no account refresh; the balances are refreshed later");
  }
  // Calls a copy, so the callable stays alive even if the call replaces yesAction.
  Action action = yesAction;
  if (action) {
    action();
  }
  Close();
}

void RestoreHPPopup::OnRestoreFailed(const std::string& error) {
  // No answer came: the player gets the buttons back to try again or to give up.
  engine::Debug::LogError("RestoreHPPopup: tryRestoreHP failed: " + error);
  // Also reached from OnYes without a backend, where the flag was not set yet.
  waiting = false;
  // The failure text takes the place of the price question until the next Initialize.
  if (messageText) {
    messageText->SetText(LocalizationManager::GetLocalizedString("RESTORE_HP_POPUP_FAILED_MESSAGE"));
  }
  SetButtonsInteractable(true);
}

void RestoreHPPopup::ShowNotEnoughCurrency() {
  auto dialogs = Dialogs();
  // The offer's callbacks run after this dialog has closed, so they get copies of the price and
  // actions instead of this.
  const PlayFabPrice samePrice = price;
  const Action yes = yesAction;
  const Action no = noAction;
  ConfirmationPopup* offer = nullptr;
  if (dialogs) {
    offer = dialogs->OpenConfirmationPopup(
        LocalizationManager::GetLocalizedString("RESTORE_HP_POPUP_ERROR_TITLE"),
        LocalizationManager::GetLocalizedString("RESTORE_HP_POPUP_ERROR_MESSAGE"),
        [samePrice, yes, no] {
          // Handed to the market as its way back. When OpenMarketPopup returns false, it is called
          // here at once.
          auto reopen = [samePrice, yes, no] { ReopenRestoreDialog(samePrice, yes, no); };
          if (!BattlePorts::MenusOrNone().OpenMarketPopup(reopen)) {
            engine::Debug::LogWarning("RestoreHPPopup: no market to open; back to the restore dialog");
            reopen();
          }
        },
        [samePrice, yes, no] { ReopenRestoreDialog(samePrice, yes, no); });
  }
  if (offer == nullptr) {
    // Nothing to show the offer with: stay on this dialog rather than leave the battle stuck.
    engine::Debug::LogError("RestoreHPPopup: the not-enough-currency popup could not be opened");
    return;
  }
  // Closes only once the offer exists, so the player is not left without a dialog to answer.
  Close();
}

void RestoreHPPopup::OnNo() {
  // No is locked during the wait too, or giving up could cross with a restoration the backend is
  // just granting.
  if (waiting || IsClosed()) {
    return;
  }
  Action action = noAction;
  if (action) {
    action();
  }
  Close();
}

void RestoreHPPopup::SetButtonsInteractable(bool value) {
  if (yesButton) yesButton->SetInteractable(value);
  if (noButton) noButton->SetInteractable(value);
}

void RestoreHPPopup::UnbindButtons() {
  if (yesButton) yesButton->OnClick().RemoveAllListeners();
  if (noButton) noButton->OnClick().RemoveAllListeners();
}

void RestoreHPPopup::OnDestroy() {
  // The listeners hold a raw this, so they go first; invalidating then silences a backend answer
  // still under way.
  UnbindButtons();
  life.Invalidate();
}

} // namespace Marivel

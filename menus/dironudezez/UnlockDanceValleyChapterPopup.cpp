/*
 * Builds and runs the dialog that sells one song chapter. Initialization shows the song and
 * compares the player's balance with the first price. A purchase is checked locally, then sent to
 * the backend while a click blocker covers the screen. The answer leads to a fresh read of the
 * balances, and only then does the dialog close and either raise its unlock event or show a
 * warning. Callbacks hold a reference to the dialog and test it, since the dialog can be gone by
 * the time they run.
 */
#include "menus/dironudezez/UnlockDanceValleyChapterPopup.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/chapters/MenuAccount.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"

namespace Marivel {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {

// The title is the same for each failure and only the message changes. Without a dialog manager
// nothing is shown.
void Warn(const std::string& messageKey) {
  if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
    dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString("UNLOCK_DV_CHAPTER_ERROR_POPUP_TITLE"),
                                  LocalizationManager::GetLocalizedString(messageKey), true, true, nullptr, nullptr);
  }
}

} // namespace

// Creates the object tree in code and stores the texts and buttons in the component's fields.
// Awake and OnInitialize work only through those fields and skip any that are empty.
void UnlockDanceValleyChapterPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<UnlockDanceValleyChapterPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  // The dimmed background gets a button of its own, so that a press on it can close the dialog
  // just as Cancel does.
  popup->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::Image* panel = PopupLayout::Panel(root, {900.0f, 600.0f});
  engine::GameObject& body = *panel->gameObject();
  engine::Text* title = PopupLayout::Label(body, "Title", {0.0f, 220.0f}, {800.0f, 80.0f}, 48.0f);
  title->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("UNLOCK_DV_CHAPTER_TITLE");
  popup->bandNameText = PopupLayout::Label(body, "BandName", {0.0f, 120.0f}, {800.0f, 60.0f}, 36.0f);
  popup->songNameText = PopupLayout::Label(body, "SongName", {0.0f, 50.0f}, {800.0f, 70.0f}, 44.0f);
  popup->priceText = PopupLayout::Label(body, "Price", {0.0f, -50.0f}, {800.0f, 70.0f}, 38.0f);
  // Both button calls write their caption here, so the Cancel key must be set before the second
  // call replaces the pointer.
  engine::Text* caption = nullptr;
  popup->cancelButton =
      PopupLayout::ButtonWithCaption(body, "CancelButton", {-200.0f, -200.0f}, {320.0f, 100.0f}, &caption);
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("INPUT_FIELD_POPUP_CANCEL");
  // The two buttons sit 400 apart and each is 320 wide, which leaves a gap of 80 between them.
  popup->purchaseButton =
      PopupLayout::ButtonWithCaption(body, "PurchaseButton", {200.0f, -200.0f}, {320.0f, 100.0f}, &caption);
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("UNLOCK_DV_CHAPTER_BUY_BUTTON");
}

// Registers a builder, not a finished object. The name is put together from DialogManager's path
// and its name for this class, so it follows along if either changes.
void UnlockDanceValleyChapterPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<UnlockDanceValleyChapterPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

// Codes other than 1 and 2, including 0, give the general message, so a new backend code still has
// a text.
std::string UnlockDanceValleyChapterPopup::ErrorMessageKey(int errorCode) {
  switch (errorCode) {
  case 1: return "UNLOCK_DV_CHAPTER_ERROR_ALREADY_UNLOCKED";
  case 2: return "UNLOCK_DV_CHAPTER_ERROR_NOT_ENOUGH_CURRENCY";
  default: return "UNLOCK_DV_CHAPTER_ERROR_UNKNOWN";
  }
}

void UnlockDanceValleyChapterPopup::Awake() {
  BaseDialogData::Awake();
  // Listeners capture this reference instead of a raw pointer, and do nothing once the popup is
  // gone.
  engine::Ref<UnlockDanceValleyChapterPopup> self(this);
  for (engine::Button* button : {cancelButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (UnlockDanceValleyChapterPopup* popup = self.Get()) {
          popup->Close();
        }
      });
    }
  }
  if (engine::Button* button = purchaseButton.Get()) {
    button->OnClick().AddListener([self] {
      if (UnlockDanceValleyChapterPopup* popup = self.Get()) {
        popup->OnPurchase();
      }
    });
  }
}

void UnlockDanceValleyChapterPopup::OnDestroy() {
  // The blocker is a separate popup, so it has to be closed here or it would stay over the screen
  // if the dialog goes away during a purchase.
  CloseBlocker();
  for (engine::Button* button : {cancelButton.Get(), overlayButton.Get(), purchaseButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  OnChapterUnlockedEvent.Clear();
  BaseDialogData::OnDestroy();
}

void UnlockDanceValleyChapterPopup::OnInitialize() {
  const auto account = MainMenu::MenuAccount::Account();
  const PlayFabPrice price = data.Prices.empty() ? PlayFabPrice{} : data.Prices.front();
  // Stays null when there is no account or the price has no name. The balance is then shown as 0.
  CurrencyModel* currency =
      account != nullptr && !price.Name.empty() ? account->GetCurrencyByPlayFabName(price.Name) : nullptr;
  // The artist and title come from the chapter's first level. Both texts are emptied if that level
  // cannot be found, so no template text remains.
  const auto first = data.LevelsIds.empty() ? nullptr : LevelsDatabase::GetLevelById(data.LevelsIds.front());
  if (engine::Text* text = bandNameText.Get())
    text->SetText(first != nullptr ? first->StageMusicInfo.Artist : std::string());
  if (engine::Text* text = songNameText.Get())
    text->SetText(first != nullptr ? first->StageMusicInfo.Name : std::string());
  if (engine::Text* text = priceText.Get()) {
    // The balance comes first and the price second: 300 held against a price of 500 passes 300,
    // then 500.
    text->SetText(LocalizationManager::GetFormatLocalizedString(
        "UNLOCK_DV_CHAPTER_PRICE_STRING",
        {currency != nullptr ? currency->Value : 0, static_cast<long long>(price.Amount)}));
  }
}

void UnlockDanceValleyChapterPopup::OnPurchase() {
  // A live blocker means that a purchase is still under way, so a second press does not send a
  // second request.
  if (clickPreventerPopup.Get() != nullptr) {
    return;
  }
  const auto account = MainMenu::MenuAccount::Account();
  // A chapter with no price, or one in a currency the account does not hold, cannot be bought here.
  const bool priced = !data.Prices.empty();
  CurrencyModel* currency =
      account != nullptr && priced ? account->GetCurrencyByPlayFabName(data.Prices.front().Name) : nullptr;
  // The sign is tested before the cast, because -1 as an unsigned 32-bit number is 4294967295 and
  // would cover any price. A balance equal to the price is enough: 500 against 500 goes on, 499
  // does not. Reading front() is allowed here because a non-null currency implies that a price
  // exists.
  if (currency == nullptr || currency->Value < 0 ||
      static_cast<std::uint32_t>(currency->Value) < data.Prices.front().Amount) {
    if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
      dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString("UNLOCK_DV_CHAPTER_ERROR_POPUP_TITLE"),
                                    LocalizationManager::GetLocalizedString("UNLOCK_DV_CHAPTER_ERROR_POPUP_MESSAGE"),
                                    true, true, nullptr, nullptr);
    }
    return;
  }
  if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
    clickPreventerPopup = dialogs->OpenClickPreventerPopup();
  }
  engine::Ref<UnlockDanceValleyChapterPopup> self(this);
  // Nothing is deducted on the device. The new balance arrives with the refresh in OnUnlockResult.
  PlayFabCloudScriptManager::UnlockDanceValleyChapter(
      data.Id,
      [self](const UnlockDanceValleyChapterResult& result) {
        if (UnlockDanceValleyChapterPopup* popup = self.Get()) {
          popup->OnUnlockResult(result);
        }
      },
      [self](const platform::playfab::PlayFabError& error) {
        // A failed call closes the blocker and the dialog and says so, never a screen waiting behind it.
        engine::Debug::LogWarning("UnlockDanceValleyChapterPopup: the purchase call failed: " + error.ErrorMessage);
        if (UnlockDanceValleyChapterPopup* popup = self.Get()) {
          popup->CloseBlocker();
          popup->Close();
        }
        // Placed outside the check above, so the player learns of the failure even if the dialog
        // has gone in the meantime.
        Warn("UNLOCK_DV_CHAPTER_ERROR_UNKNOWN");
      });
}

void UnlockDanceValleyChapterPopup::OnUnlockResult(const UnlockDanceValleyChapterResult& result) {
  engine::Ref<UnlockDanceValleyChapterPopup> self(this);
  // Result is captured by value because this runs after a second request, when the reference
  // passed to the method may no longer be valid.
  const auto done = [self, result] {
    UnlockDanceValleyChapterPopup* popup = self.Get();
    if (popup == nullptr) {
      return;
    }
    // The dialog goes before its event or warning; the event's listener outlives it.
    auto unlocked = popup->OnChapterUnlockedEvent;
    // Close may destroy the popup, so the steps after it use only the copied event and the
    // captured result.
    popup->CloseBlocker();
    popup->Close();
    if (result.CouldUnlock) {
      unlocked.Invoke();
    } else {
      Warn(ErrorMessageKey(result.ErrorCode));
    }
  };
  // The refresh comes first so that listeners, which check the unlock state again, work with newly
  // read account data. A failed refresh also ends in done, because the purchase has already been
  // answered and the dialog must not stay open behind its blocker.
  PlayFabUserManager::RefreshInventoryAndCurrencies(done, [done](const platform::playfab::PlayFabError& error) {
    engine::Debug::LogWarning("UnlockDanceValleyChapterPopup: the balances could not be read again: " +
                              error.ErrorMessage);
    done();
  });
}

// Several paths call this, OnDestroy among them, so a repeated call must find nothing to close.
// Clearing the reference ensures that, and it also lets OnPurchase accept a new press.
void UnlockDanceValleyChapterPopup::CloseBlocker() {
  if (ClickPreventerPopup* blocker = clickPreventerPopup.Get()) {
    blocker->Close();
  }
  clickPreventerPopup = nullptr;
}

} // namespace Marivel

/*
 * Carries the shared part of an upgrade: blocking clicks, listing the items to spend and chaining
 * the callbacks after the backend's answer. AfterRaise leads from that answer through the
 * inventory refresh to the owner's refresh and its finish step, while errors go through Failure to
 * OnBackendFailure. AfterRaise and ListenToResultPopup use shared_from_this, so the object must
 * already be held by a shared_ptr when they are called.
 */
#include "character_menu/leveling/BaseLevelingViewState.h"

#include "backend/user/PlayFabUserManager.h"
#include "character_menu/menu/BackendFailureNotice.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/dialogs/IDialog.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ExperienceItemJson.h"
#include "progression/catalog/ShardItemJson.h"
#include "progression/dancers/Character.h"
#include "progression/staff/PersonnelSaveData.h"

namespace Marivel {

BaseLevelingViewState::BaseLevelingViewState(std::shared_ptr<Character> character,
                                             std::shared_ptr<PersonnelSaveData> personnel)
    : selectedCharacter(std::move(character)), selectedPersonnel(std::move(personnel)) {}

BaseLevelingViewState::~BaseLevelingViewState() = default;

std::shared_ptr<PlayerAccount> BaseLevelingViewState::Account() const {
  // Looked up on first use and then kept. A null result is not kept, so the next call asks again.
  if (playerAccount == nullptr) {
    playerAccount = PlayFabUserManager::Account();
  }
  return playerAccount;
}

std::vector<ItemsCatalog::ItemPtr> BaseLevelingViewState::GetExperienceItems(ItemType itemType) const {
  return ItemsCatalog::GetAllItemsOfType(itemType);
}

template <typename T>
std::vector<std::shared_ptr<TrainItemModel>> BaseLevelingViewState::GetTrainItemsInternal(ItemType itemType) const {
  std::vector<std::shared_ptr<TrainItemModel>> models;
  const auto account = Account();
  for (const auto& item : GetExperienceItems(itemType)) {
    // The cast skips items whose custom data is missing or of another class.
    const auto* data = item != nullptr ? dynamic_cast<const T*>(item->CustomData()) : nullptr;
    if (data == nullptr) {
      continue;
    }
    const std::string& id = item->Item().ItemId;
    // Without an account the items are still listed, with 0 held.
    const int held = account != nullptr ? account->Inventory.GetAmountOfItem(id) : 0;
    models.push_back(std::make_shared<TrainItemModel>(id, data->IconAddressable, held, data->Experience));
  }
  return models;
}

// The template's body is in this source file, so each data class used elsewhere needs an explicit
// instantiation here; without one the program would not link.
template std::vector<std::shared_ptr<TrainItemModel>>
    BaseLevelingViewState::GetTrainItemsInternal<ExperienceItemJson>(ItemType) const;
template std::vector<std::shared_ptr<TrainItemModel>>
    BaseLevelingViewState::GetTrainItemsInternal<ShardItemJson>(ItemType) const;

bool BaseLevelingViewState::IsClickPreventerOpen() const { return clickPreventer.Get() != nullptr; }

void BaseLevelingViewState::OpenClickPreventer() {
  if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
    clickPreventer = dialogs->OpenClickPreventerPopup();
  }
}

void BaseLevelingViewState::CloseClickPreventer() {
  ClickPreventerPopup* blocker = clickPreventer.Get();
  // Cleared before the dialog is closed, so IsClickPreventerOpen is already false during the
  // closing and a repeated call returns early.
  clickPreventer = nullptr;
  if (blocker == nullptr) {
    return;
  }
  if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
    dialogs->Close(blocker->gameObject());
  }
}

void BaseLevelingViewState::OnBackendFailure(const platform::playfab::PlayFabError& error) {
  // The blocker goes first, so the notice and the listeners of the failure event find it already
  // released.
  CloseClickPreventer();
  BackendFailureNotice::Show("the training", error);
  OnUpgradeFailedEvent.Invoke();
}

std::function<void(bool)> BaseLevelingViewState::AfterRaise(OwnerRefresh refreshOwner, Done finish) {
  // The strong pointer keeps this object alive until the chain of callbacks has been released.
  const auto self = shared_from_this();
  return [self, refreshOwner, finish](bool raised) {
    if (!raised) {
      self->CloseClickPreventer();
      return;
    }
    // The owner is fetched only after the inventory refresh has succeeded; both steps report
    // errors through Failure.
    PlayFabUserManager::RefreshInventoryAndCurrencies(
        [self, refreshOwner, finish] { refreshOwner(finish, self->Failure()); }, self->Failure());
  };
}

void BaseLevelingViewState::Upgraded() {
  // Listeners refresh while clicks are still blocked, so the player cannot act on the old amounts
  // in between.
  RaiseOnUpgradedEvent();
  CloseClickPreventer();
}

void BaseLevelingViewState::ListenToResultPopup(IDialog* popup) {
  // Without a popup there is no closing to wait for, so the event is raised at once and its
  // listeners still get their turn.
  if (popup == nullptr) {
    RaiseLevelingResultDialogClosedEvent();
    return;
  }
  // The popup closes once and takes this handler with it.
  popup->OnDialogClosedEvent().Add([self = shared_from_this()] { self->RaiseLevelingResultDialogClosedEvent(); });
}

std::function<void(const platform::playfab::PlayFabError&)> BaseLevelingViewState::Failure() {
  // A weak pointer, so a pending failure callback does not itself keep the mode alive; once the
  // mode is gone, the callback does nothing.
  std::weak_ptr<BaseLevelingViewState> weak = weak_from_this();
  return [weak](const platform::playfab::PlayFabError& error) {
    if (const auto self = weak.lock()) {
      self->OnBackendFailure(error);
    }
  };
}

} // namespace Marivel

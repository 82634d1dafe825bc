/*
 * Runs the dialog that picks staff for one slot of a dancer. OnInitialize wires the buttons and
 * calls RefreshList, which reads the slot's current member and spawns a card for each free
 * candidate. A card click only stores the choice in selectedPersonnel and previews it; nothing
 * changes until confirm. The popup never edits the dancer itself: confirm and reset raise events,
 * and the listener does the work. Confirm then closes the dialog, while reset keeps it open and
 * rebuilds the list.
 */
#include "character_menu/equipment/PersonnelSelectionPopup.h"

#include "backend/user/PlayFabUserManager.h"
#include "character_menu/menu/CharacterMenuLayout.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/PersonnelInventoryItem.h"
#include "progression/dancers/Character.h"
#include "progression/staff/PersonnelSaveData.h"

namespace Marivel {

using Layout = CharacterMenuLayout;
using Localization::LocalizationManager;

// Builds the widgets once on the template root and stores them in the popup's references. Dancer
// data is not needed here; it is read later, in OnInitialize.
void PersonnelSelectionPopup::BuildTemplate(engine::GameObject& root) {
  engine::Button* overlay = nullptr;
  engine::GameObject& panel = Layout::DialogFrame(root, {1500.0f, 900.0f}, &overlay);
  auto* popup = root.AddComponent<PersonnelSelectionPopup>();
  popup->overlayButton = overlay;
  engine::Text* title = Layout::Label(panel, "Title", {0.0f, 390.0f}, {1200.0f, 70.0f}, 50.0f);
  title->SetText(LocalizationManager::GetLocalizedString("PERSONNEL_SELECTION_POPUP_TITLE"));
  popup->currentPersonnelView = PortraitPersonnelView::Build(panel, "CurrentPersonnel", {-560.0f, 160.0f});
  popup->newPersonnelView = PortraitPersonnelView::Build(panel, "NewPersonnel", {560.0f, 160.0f});
  popup->comparedDanceAttributesView =
      ComparedDanceAttributesView::Build(panel, "ComparedDanceAttributesView", {0.0f, 160.0f});
  engine::RectTransform* list = Layout::Rect(panel, "PersonnelList", {0.0f, -170.0f}, {1400.0f, 270.0f});
  auto* layout = list->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(20.0f);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The card template is registered before the spawner is given its name, so the name is already
  // known when RefreshList spawns cards.
  PersonnelView::RegisterTemplate();
  popup->personnelViewSpawner = list->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  popup->personnelViewSpawner->SetTemplate(PersonnelView::TEMPLATE);
  engine::Text* caption = nullptr;
  popup->resetButton = Layout::Button(panel, "ResetButton", {-250.0f, -375.0f}, {380.0f, 100.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("PERSONNEL_SELECTION_POPUP_RESET"));
  popup->confirmButton = Layout::Button(panel, "ConfirmButton", {250.0f, -375.0f}, {380.0f, 100.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("PERSONNEL_SELECTION_POPUP_CONFIRM"));
}

// Returns an empty list without an account. Staff with no catalogue record or no custom data are
// left out, since their type cannot be checked.
std::vector<std::shared_ptr<PersonnelSaveData>> PersonnelSelectionPopup::Candidates(PersonnelType type) {
  std::vector<std::shared_ptr<PersonnelSaveData>> candidates;
  const auto account = PlayFabUserManager::Account();
  if (account == nullptr) {
    return candidates;
  }
  for (const auto& personnel : account->Personnel) {
    const auto record = personnel != nullptr ? personnel->ItemRecord() : nullptr;
    if (record == nullptr || record->CustomData() == nullptr || record->CustomData()->PersonnelType != type) {
      continue;
    }
    // The check covers the whole account, so a member working for another dancer is not offered,
    // and neither is this slot's current one.
    if (!account->IsPersonnelEquipped(personnel->InstanceId)) {
      candidates.push_back(personnel);
    }
  }
  return candidates;
}

// Expects data to hold the dancer and slot type already, because RefreshList reads both. The new
// portrait starts empty as nothing is picked yet.
void PersonnelSelectionPopup::OnInitialize() {
  if (PortraitPersonnelView* portrait = newPersonnelView.Get()) {
    portrait->Show(nullptr);
  }
  RefreshList();
  if (engine::Button* button = confirmButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnConfirm(); });
  }
  if (engine::Button* button = resetButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnReset(); });
  }
  if (engine::Button* button = overlayButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { Close(); });
  }
}

// Rereads everything from the account and the dancer, so it can run again after a reset. It leaves
// selectedPersonnel and the new portrait alone; OnReset clears those itself.
void PersonnelSelectionPopup::RefreshList() {
  const auto account = PlayFabUserManager::Account();
  const auto& character = data.Character;
  const auto slot = static_cast<std::size_t>(data.Type);
  // CurrentEquipment is indexed by slot type. A missing dancer, an index past its end or an empty
  // entry all end as no current member.
  const std::string currentId = character != nullptr && slot < character->CurrentEquipment.size()
                                    ? character->CurrentEquipment[slot]
                                    : std::string();
  const auto current =
      account != nullptr && !currentId.empty() ? account->GetPersonnelByInstanceId(currentId) : nullptr;
  const auto candidates = Candidates(data.Type);
  personnelViews.clear();
  if (Common::GUI::ViewSpawner* spawner = personnelViewSpawner.Get()) {
    personnelViews = spawner->Spawn<std::shared_ptr<PersonnelSaveData>, PersonnelView>(candidates);
  }
  if (PortraitPersonnelView* portrait = currentPersonnelView.Get()) {
    portrait->Show(current);
  }
  if (ComparedDanceAttributesView* compared = comparedDanceAttributesView.Get()) {
    // A free slot compares against default attributes, so a candidate can still be previewed
    // beside it.
    compared->Show(current != nullptr ? current->DanceAttributes() : Social::DanceAttributes{});
    compared->ClearCompareValues();
  }
  // Earlier card connections are released before the newly spawned cards are connected.
  candidateConnections.clear();
  for (PersonnelView* view : personnelViews) {
    candidateConnections.push_back(view->OnClickedEvent.Connect(
        [this](const std::shared_ptr<PersonnelSaveData>& picked) { OnCandidateClicked(picked); }));
  }
}

// Stores the pick for OnConfirm. Clicking another card simply replaces it.
void PersonnelSelectionPopup::OnCandidateClicked(const std::shared_ptr<PersonnelSaveData>& candidate) {
  selectedPersonnel = candidate;
  if (PortraitPersonnelView* portrait = newPersonnelView.Get()) {
    portrait->Show(candidate);
  }
  if (ComparedDanceAttributesView* compared = comparedDanceAttributesView.Get();
      compared != nullptr && candidate != nullptr) {
    compared->SetAttributesToCompare(candidate->DanceAttributes());
  }
}

void PersonnelSelectionPopup::OnConfirm() {
  // Without a pick the press does nothing and the dialog stays open.
  if (selectedPersonnel == nullptr) {
    return;
  }
  // The local copy keeps the member alive and unchanged for the listeners, even if one of them
  // alters selectedPersonnel. Invoke has to precede Close, as OnDestroy clears the event's
  // listeners.
  const auto chosen = selectedPersonnel;
  OnConfirmButtonClickedEvent.Invoke(chosen);
  Close();
}

void PersonnelSelectionPopup::OnReset() {
  // The listener must empty the slot during this call, because RefreshList below reads the slot
  // again. The freed member can then appear among the candidates.
  OnResetButtonClickedEvent.Invoke(data.Type);
  if (PortraitPersonnelView* portrait = currentPersonnelView.Get()) {
    portrait->Show(nullptr);
  }
  if (PortraitPersonnelView* portrait = newPersonnelView.Get()) {
    portrait->Show(nullptr);
  }
  // Forgetting the pick keeps a later confirm from equipping someone whose portrait has just been
  // cleared.
  selectedPersonnel = nullptr;
  RefreshList();
  if (ComparedDanceAttributesView* compared = comparedDanceAttributesView.Get()) {
    compared->ClearCompareValues();
  }
}

void PersonnelSelectionPopup::OnDestroy() {
  OnConfirmButtonClickedEvent.Clear();
  candidateConnections.clear();
  for (const auto& button : {confirmButton, resetButton, overlayButton}) {
    if (engine::Button* shown = button.Get()) {
      shown->OnClick().RemoveAllListeners();
    }
  }
}

} // namespace Marivel

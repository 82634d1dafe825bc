/*
 * Draws one staff slot and keeps it in step with the dancer's CurrentEquipment. Show stores the
 * slot's instance id in tracker and draws it through Refresh; Update then compares the id and
 * redraws only when it differs. Refresh resolves the id to a staff member, sets the lock marker
 * from the player's level and reconnects the clicks. An open slot reports card clicks whether it
 * is free or filled, and the owner decides what to do with them.
 */
#include "character_menu/equipment/PersonnelSlotView.h"

#include "backend/user/PlayFabUserManager.h"
#include "character_menu/menu/CharacterMenuLayout.h"
#include "foundation/common/EnumNames.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/dancers/Character.h"
#include "progression/leveling/ExperienceTable.h"

namespace Marivel {

using Layout = CharacterMenuLayout;

namespace {
constexpr engine::Vector2 SLOT_SIZE{170.0f, 200.0f};

int UnlockLevel(PersonnelType type) {
  return ExperienceTable::PersonnelLevelingTable().Settings.GetLevelToUnlockSlot(type);
}

// Without an account or experience model the level is 0, so a slot that unlocks at level 1 or
// higher counts as locked.
int PlayerLevel() {
  const auto account = PlayFabUserManager::Account();
  return account != nullptr && account->ExperienceModel != nullptr ? account->ExperienceModel->Level : 0;
}
} // namespace

PersonnelSlotView* PersonnelSlotView::Build(engine::GameObject& parent, PersonnelType type, engine::Vector2 position) {
  // The root is 170 by 260. The card, centred at y = 30, spans -70 to 130, and the 56 high strip
  // centred at y = -100 spans -128 to -72, so the two do not overlap.
  engine::GameObject& root =
      *Layout::Rect(parent, "PersonnelSlot" + Common::EnumName(type), position, {SLOT_SIZE.x, SLOT_SIZE.y + 60.0f})
           ->gameObject();
  auto* slot = root.AddComponent<PersonnelSlotView>();
  slot->SetObjectToHide(&root);
  slot->type = type;
  engine::RectTransform* cardRect = Layout::Rect(root, "PersonnelView", {0.0f, 30.0f}, SLOT_SIZE);
  // The slot's type shows through while no card is in it.
  Layout::Picture(*cardRect->gameObject(), "SlotIcon", {0.0f, 0.0f}, {70.0f, 70.0f},
                  "Icons/StaffSlots/" + Common::EnumName(type));
  slot->personnelView = PersonnelView::BuildOn(*cardRect->gameObject(), SLOT_SIZE);
  engine::GameObject& details = *Layout::Rect(root, "Details", {0.0f, -100.0f}, {SLOT_SIZE.x, 56.0f})->gameObject();
  slot->details = &details;
  engine::Text* caption = nullptr;
  slot->upgradeButton = Layout::Button(root, "UpgradeButton", {0.0f, -100.0f}, {SLOT_SIZE.x, 56.0f}, &caption);
  caption->SetText("+");
  engine::Image* veil = Layout::Picture(root, "LockedMarker", {0.0f, 30.0f}, SLOT_SIZE, "UI/Tiles/BoosterInactive");
  veil->SetPreserveAspect(false);
  slot->lockedMarker = veil->gameObject();
  slot->slotLockedText =
      Layout::Label(*veil->gameObject(), "SlotLockedText", {0.0f, 0.0f}, {SLOT_SIZE.x - 16.0f, 120.0f}, 28.0f);
  return slot;
}

void PersonnelSlotView::Show(const std::shared_ptr<Character>& character) {
  BaseTargetViewer::Show(character);
  // Cleared first so that a null dancer leaves nothing to watch and Update returns at once.
  tracker.reset();
  if (character != nullptr) {
    const auto slot = static_cast<std::size_t>(type);
    const std::string id =
        slot < character->CurrentEquipment.size() ? character->CurrentEquipment[slot] : std::string();
    tracker = id;
    Refresh(id);
  }
}

void PersonnelSlotView::Update() {
  const auto& character = Target();
  if (!tracker || character == nullptr) {
    return;
  }
  const auto slot = static_cast<std::size_t>(type);
  // An index past the end of CurrentEquipment falls back to the tracked id, which reads as no
  // change.
  const std::string& id = slot < character->CurrentEquipment.size() ? character->CurrentEquipment[slot] : *tracker;
  if (id != *tracker) {
    // Recording the id makes Refresh run once for each change and not on every frame.
    tracker = id;
    Refresh(id);
  }
}

bool PersonnelSlotView::IsLocked() const { return PlayerLevel() < UnlockLevel(type); }

// Works from the tracked id, so it is false before Show and after Dispose. An id that the account
// cannot resolve, or a member without a catalogue record, also counts as not filled.
bool PersonnelSlotView::IsFilled() const {
  const auto account = PlayFabUserManager::Account();
  const auto personnel =
      account != nullptr && tracker && !tracker->empty() ? account->GetPersonnelByInstanceId(*tracker) : nullptr;
  return personnel != nullptr && personnel->ItemRecord() != nullptr;
}

void PersonnelSlotView::Refresh(const std::string& instanceId) {
  const auto account = PlayFabUserManager::Account();
  const auto personnel =
      account != nullptr && !instanceId.empty() ? account->GetPersonnelByInstanceId(instanceId) : nullptr;
  const bool filled = personnel != nullptr && personnel->ItemRecord() != nullptr;
  PersonnelView* card = personnelView.Get();
  if (card != nullptr) {
    if (filled) {
      card->Show(personnel);
    } else {
      // Only the visuals are hidden. The card stays in place and can still be clicked, which is
      // how a free slot opens the dialog.
      card->SetPersonnelVisualsEnabled(false);
    }
  }
  if (engine::GameObject* shown = details.Get()) {
    shown->SetActive(filled);
  }
  const int unlockLevel = UnlockLevel(type);
  const bool locked = PlayerLevel() < unlockLevel;
  if (engine::GameObject* marker = lockedMarker.Get()) {
    marker->SetActive(locked);
  }
  // Dropped before the lock test, so a locked slot reports no card clicks and repeated refreshes
  // do not stack connections.
  cardClicked = {};
  if (locked) {
    if (engine::Text* text = slotLockedText.Get()) {
      text->SetText(Localization::LocalizationManager::GetFormatLocalizedString(LOCKED_KEY, {unlockLevel}));
    }
  } else if (card != nullptr) {
    // The card's own argument is ignored, since a free slot's card may still hold the member it
    // showed before. The slot sends its type and dancer instead.
    cardClicked = card->OnClickedEvent.Connect(
        [this](const std::shared_ptr<PersonnelSaveData>&) { OnSlotClickedEvent.Invoke(type, Target()); });
  }
  if (engine::Button* button = upgradeButton.Get()) {
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnUpgradeClickedEvent.Invoke(type); });
    button->SetInteractable(!locked);
  }
}

// Stops the watching and the upgrade button, but leaves the card connection, which Hide releases
// separately.
void PersonnelSlotView::Dispose() {
  if (engine::Button* button = upgradeButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
  tracker.reset();
}

void PersonnelSlotView::Hide() {
  Dispose();
  cardClicked = {};
  BaseTargetViewer::Hide();
}

} // namespace Marivel

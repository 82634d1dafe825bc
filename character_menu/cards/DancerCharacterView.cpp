/*
 * Registers a tile template for the dancer grid and fills each tile from its dancer. The
 * template's builder creates the parts and stores them in the view; Show then writes them all,
 * skipping those that are gone, and attaches the click listener that Hide removes. The badge
 * differs from the rest: it is counted from the player's account, so it doesn't depend on which
 * dancer the tile shows.
 */
#include "character_menu/cards/DancerCharacterView.h"

#include "backend/user/PlayFabUserManager.h"
#include "character_menu/menu/CharacterMenuLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/PersonnelInventoryItem.h"
#include "progression/dancers/Character.h"
#include "progression/leveling/ExperienceTable.h"

namespace Marivel {

using Layout = CharacterMenuLayout;

namespace {
constexpr engine::Vector2 SIZE{250.0f, 330.0f};
// Indexed by staff slot. Show casts the same index to PersonnelType, so this order has to match
// that enum's values.
const char* const SLOT_SPRITES[] = {"Icons/StaffSlots/Agent", "Icons/StaffSlots/Manager", "Icons/StaffSlots/Assistant",
                                    "Icons/StaffSlots/Coach"};
} // namespace

void DancerCharacterView::RegisterTemplate() {
  // The lambda captures nothing: everything a tile needs is created under the root it is given.
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(SIZE);
    auto* frame = root.AddComponent<engine::Image>();
    frame->SetSprite("UI/Tiles/DancerTile");
    frame->SetType(engine::ImageType::Sliced);
    auto* view = root.AddComponent<DancerCharacterView>();
    view->characterViewButton = root.AddComponent<engine::Button>();
    view->characterViewButton->SetTargetGraphic(frame);
    view->avatarImage = Layout::Picture(root, "Avatar", {0.0f, 20.0f}, {200.0f, 200.0f}, "");
    view->characterName = Layout::Label(root, "Name", {0.0f, -105.0f}, {230.0f, 44.0f}, 32.0f);
    for (int i = 0; i < MAX_STARS; ++i) {
      // Centres go from x -90 to 30 in steps of 30, which leaves the right corner to the sex
      // marker.
      view->stars.emplace_back(Layout::Picture(root, "Star" + std::to_string(i),
                                               {-90.0f + 30.0f * static_cast<float>(i), 142.0f}, {28.0f, 28.0f},
                                               "UI/Tiles/Star")
                                   ->gameObject());
    }
    // Both markers take the same spot, as Show turns on one of them at most.
    view->femaleMarker =
        Layout::Picture(root, "FemaleMarker", {95.0f, 138.0f}, {40.0f, 40.0f}, "CharacterMenu/Female")->gameObject();
    view->maleMarker =
        Layout::Picture(root, "MaleMarker", {95.0f, 138.0f}, {40.0f, 40.0f}, "CharacterMenu/Male")->gameObject();
    engine::Image* pill = Layout::Picture(root, "LevelGroup", {-70.0f, 95.0f}, {90.0f, 40.0f}, "UI/Tiles/LevelPill");
    pill->SetType(engine::ImageType::Sliced);
    // The pill is sliced to fill 90 by 40, so the sprite's own proportions must not limit it.
    pill->SetPreserveAspect(false);
    view->experienceLevelText = Layout::Label(*pill->gameObject(), "Level", {0.0f, 0.0f}, {80.0f, 36.0f}, 28.0f);
    for (std::size_t slot = 0; slot < 4; ++slot) {
      // Four toggles 56 apart, centred on the tile: x is -84, -28, 28 and 84.
      engine::Toggle* toggle =
          Layout::Toggle(root, "PersonnelToggle" + std::to_string(slot),
                         {-84.0f + 56.0f * static_cast<float>(slot), -145.0f}, {48.0f, 30.0f}, SLOT_SPRITES[slot]);
      // The toggles only indicate filled slots; the player can't switch them.
      toggle->SetInteractable(false);
      view->personnelToggles[slot] = toggle;
    }
    engine::Image* badge = Layout::Picture(root, "Badge", {100.0f, 95.0f}, {46.0f, 46.0f}, "CharacterMenu/Badge");
    view->badge = badge->gameObject();
    view->itemsToEquipText = Layout::Label(*badge->gameObject(), "ItemsToEquip", {0.0f, 0.0f}, {44.0f, 36.0f}, 24.0f);
  });
}

std::string DancerCharacterView::ItemsToEquipText(const PlayerAccount& account, int* count) {
  const auto& settings = ExperienceTable::PersonnelLevelingTable().Settings;
  // An account without an experience model counts as level 0.
  const int playerLevel = account.ExperienceModel != nullptr ? account.ExperienceModel->Level : 0;
  int left = 0;
  for (const auto& personnel : account.GetNotEquippedPersonnel()) {
    const auto record = personnel != nullptr ? personnel->ItemRecord() : nullptr;
    // Staff without a record or custom data have no known type to test against the slots, so they
    // are left out.
    if (record == nullptr || record->CustomData() == nullptr) {
      continue;
    }
    if (settings.IsSlotUnlocked(record->CustomData()->PersonnelType, playerLevel)) {
      ++left;
    }
  }
  // The caller gets the exact number although the text is capped: five free staff give 5 here and
  // "3+" as text, three give "3", none gives an empty text.
  if (count != nullptr) {
    *count = left;
  }
  return left > 3 ? "3+" : left > 0 ? std::to_string(left) : "";
}

void DancerCharacterView::Show(const std::shared_ptr<Character>& character) {
  BaseTargetViewer::Show(character);
  if (character == nullptr) {
    return;
  }
  const auto record = character->GetCharacterRecord();
  const auto* data = record != nullptr ? record->CustomData() : nullptr;
  if (engine::Text* name = characterName.Get()) {
    name->SetText(record != nullptr ? record->LocalizedDisplayName() : character->Id);
  }
  const int rarity = data != nullptr ? data->Rarity : 0;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (engine::GameObject* star = stars[i].Get()) {
      star->SetActive(i < rarity);
    }
  }
  if (engine::GameObject* marker = femaleMarker.Get()) {
    // Without data neither marker is shown.
    marker->SetActive(data != nullptr && data->Sex == Sexes::Female);
  }
  if (engine::GameObject* marker = maleMarker.Get()) {
    marker->SetActive(data != nullptr && data->Sex == Sexes::Male);
  }
  // Stays 0 when no account is loaded, which keeps the badge hidden.
  int count = 0;
  const auto account = PlayFabUserManager::Account();
  const std::string badgeText = account != nullptr ? ItemsToEquipText(*account, &count) : std::string();
  if (engine::Text* label = itemsToEquipText.Get()) {
    label->SetText(badgeText);
  }
  if (engine::GameObject* shown = badge.Get()) {
    shown->SetActive(count > 0);
  }
  for (std::size_t slot = 0; slot < personnelToggles.size(); ++slot) {
    if (engine::Toggle* toggle = personnelToggles[slot].Get()) {
      // Set without notifying, because this mirrors the dancer's state and is not a user's choice.
      toggle->SetIsOnWithoutNotify(character->HasItemOnSlot(static_cast<PersonnelType>(slot)));
    }
  }
  if (engine::Text* level = experienceLevelText.Get()) {
    level->SetText(std::to_string(character->ExperienceModel.Level));
  }
  if (engine::Button* button = characterViewButton.Get()) {
    // A weak pointer keeps the listener from holding the dancer alive; a click after the dancer is
    // gone does nothing.
    std::weak_ptr<Character> shown = character;
    // Replaced and not added, so a tile shown again reports only its latest dancer.
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this, shown] {
      if (const auto clicked = shown.lock()) {
        OnClickEvent.Invoke(clicked);
      }
    });
  }
  if (engine::Image* avatar = avatarImage.Get()) {
    avatar->SetSprite(data != nullptr ? data->PortraitAddressable : std::string());
  }
}

void DancerCharacterView::Hide() {
  BaseTargetViewer::Hide();
  if (engine::Button* button = characterViewButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
}

int DancerCharacterView::ShownStars() const {
  int shown = 0;
  for (const auto& star : stars) {
    // A star whose object is gone counts as not shown.
    shown += star && star->ActiveSelf() ? 1 : 0;
  }
  return shown;
}

} // namespace Marivel

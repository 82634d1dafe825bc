/*
 * Builds the dancer card in code and fills it from the dancer passed to Show. Build creates the
 * parts under one root and keeps references to those that change; Show checks each reference
 * before writing, so a part that is gone is skipped. The remove button gets its listener in Show
 * and loses it in Hide, and a click is only passed on as a signal, so the removal itself is up to
 * whoever is connected.
 */
#include "character_menu/cards/CharacterAttributesView.h"

#include "backend/user/PlayFabUserManager.h"
#include "character_menu/menu/CharacterMenuLayout.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"

namespace Marivel {

using Layout = CharacterMenuLayout;
using Localization::LocalizationManager;

CharacterAttributesView* CharacterAttributesView::Build(engine::GameObject& parent, engine::Vector2 position) {
  engine::RectTransform* rect = Layout::Rect(parent, "CharacterAttributesView", position, {560.0f, 700.0f});
  engine::GameObject& root = *rect->gameObject();
  Layout::Panel(root, "Back", {0.0f, 0.0f}, {560.0f, 700.0f});
  auto* view = root.AddComponent<CharacterAttributesView>();
  // The root holds every part, so the card is hidden as a whole.
  view->SetObjectToHide(&root);
  view->characterPortraitImage = Layout::Picture(root, "Portrait", {-170.0f, 240.0f}, {180.0f, 180.0f}, "");
  view->characterNameText = Layout::Label(root, "Name", {90.0f, 290.0f}, {330.0f, 60.0f}, 44.0f);
  for (int i = 0; i < MAX_STARS; ++i) {
    // Stars run left to right from x -30 in steps of 38, the last at 122, so hiding the higher
    // indexes shortens the row from the right.
    view->stars.emplace_back(Layout::Picture(root, "Star" + std::to_string(i),
                                             {-30.0f + 38.0f * static_cast<float>(i), 235.0f}, {34.0f, 34.0f},
                                             "UI/Tiles/Star")
                                 ->gameObject());
  }
  view->characterLevelText = Layout::Label(root, "Level", {90.0f, 180.0f}, {330.0f, 50.0f}, 34.0f);
  // Show passes a hex colour to this label's format, and colour tags need rich text to work.
  view->characterLevelText->SetRichText(true);
  view->abilityNameText = Layout::Label(root, "AbilityName", {0.0f, 132.0f}, {500.0f, 40.0f}, 30.0f);
  view->abilityLevelText = Layout::Label(root, "AbilityLevel", {0.0f, 100.0f}, {500.0f, 34.0f}, 26.0f);
  view->abilityDescriptionText = Layout::Label(root, "AbilityDescription", {0.0f, 60.0f}, {520.0f, 48.0f}, 20.0f);
  view->danceAttributesView =
      DanceAttributesView::Build(root, "DanceAttributesView", {0.0f, -138.0f}, PowerLine::Shown);
  engine::Text* caption = nullptr;
  view->removeCharacterButton =
      Layout::Button(root, "RemoveCharacterButton", {0.0f, -312.0f}, {360.0f, 72.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("CHARACTER_ATTRIBUTES_VIEW_REMOVE"));
  return view;
}

void CharacterAttributesView::Show(const std::shared_ptr<Character>& character) {
  // The base gets the target before the null check, so it is told about a missing dancer too.
  BaseTargetViewer::Show(character);
  if (character == nullptr) {
    return;
  }
  const auto record = character->GetCharacterRecord();
  const auto* data = record != nullptr ? record->CustomData() : nullptr;
  // Without catalogue data the rarity counts as 0 and no star is lit; a rarity of 3 lights indexes
  // 0 to 2, and one above the number of stars lights them all.
  const int rarity = data != nullptr ? data->Rarity : 0;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (engine::GameObject* star = stars[i].Get()) {
      star->SetActive(i < rarity);
    }
  }
  if (DanceAttributesView* attributes = danceAttributesView.Get()) {
    attributes->Show(character->GetDefaultAttributes());
  }
  if (engine::Text* name = characterNameText.Get()) {
    // The raw id stands in for the name when the dancer has no record.
    name->SetText(record != nullptr ? record->LocalizedDisplayName() : character->Id);
  }
  const ICharacterAbility* ability = character->Ability();
  if (engine::Text* name = abilityNameText.Get()) {
    name->SetText(ability != nullptr ? ability->Name() : std::string());
  }
  if (engine::Text* description = abilityDescriptionText.Get()) {
    description->SetText(ability != nullptr ? ability->Description() : std::string());
  }
  // From here to the end of this block the name means the label and shadows the ability pointer
  // above; the level comes from the dancer's own model, so it is written even without an ability.
  if (engine::Text* ability = abilityLevelText.Get()) {
    ability->SetText(LocalizationManager::GetFormatLocalizedString("CHARACTER_ATTRIBUTES_VIEW_ABILITY_LEVEL",
                                                                   {character->AbilityExperienceModel.Level}));
  }
  if (engine::Text* level = characterLevelText.Get()) {
    // The default transition colour goes in as "FFDB00FF", the 219 of its green channel being DB.
    level->SetText(LocalizationManager::GetFormatLocalizedString(
        "CHARACTER_ATTRIBUTES_VIEW_PLAYER_LEVEL",
        {DanceAttributesView::ToHexRgba(transitionTextColor), character->ExperienceModel.Level}));
  }
  if (engine::Image* portrait = characterPortraitImage.Get()) {
    portrait->SetSprite(data != nullptr ? data->IconAddressable : std::string());
  }
  if (engine::Button* button = removeCharacterButton.Get()) {
    const auto account = PlayFabUserManager::Account();
    // With no account loaded the ownership check can't be made, so the button stays off.
    button->SetInteractable(account != nullptr && !account->IsCharacterFromCouple(character));
    // Replacing the listeners keeps one click from firing several times after repeated Show calls.
    EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnRemoveCharacterClickedEvent.Invoke(); });
  }
}

void CharacterAttributesView::Hide() {
  BaseTargetViewer::Hide();
  if (engine::Button* button = removeCharacterButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
}

} // namespace Marivel

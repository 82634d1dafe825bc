/*
 * Shows the dancers as a grid of cards that can be narrowed to one sex. Build creates the widgets,
 * Show takes the list and wires the toggles, and Refresh filters, sorts, spawns the cards and
 * forwards their clicks as one selection event. The two filter flags are shared by the toggle
 * handlers and Refresh, and switching one on switches the other off. The card list is replaced on
 * every refresh, so card pointers should not be kept across one.
 */
#include "character_menu/menu/CharacterGrid.h"

#include "character_menu/attributes/DanceAttributesView.h"
#include "character_menu/cards/DancerCharacterView.h"
#include "character_menu/menu/CharacterMenuLayout.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"

#include <algorithm>

namespace Marivel {

using Layout = CharacterMenuLayout;
using Localization::LocalizationManager;

namespace {
Sexes SexOf(const Character& character) {
  // A dancer without a record or custom data counts as None, which matches neither filter.
  const auto record = character.GetCharacterRecord();
  return record != nullptr && record->CustomData() != nullptr ? record->CustomData()->Sex : Sexes::None;
}
} // namespace

CharacterGrid* CharacterGrid::Build(engine::GameObject& parent) {
  engine::RectTransform* rect = Layout::Rect(parent, "CharacterGrid", {0.0f, 0.0f}, {1920.0f, 1080.0f});
  engine::GameObject& root = *rect->gameObject();
  auto* grid = root.AddComponent<CharacterGrid>();
  grid->SetObjectToHide(&root);
  grid->titleText = Layout::Label(root, "Title", {0.0f, 470.0f}, {800.0f, 90.0f}, 62.0f);
  grid->skinsText = Layout::Label(root, "SkinsTitle", {560.0f, 470.0f}, {400.0f, 70.0f}, 40.0f);
  // The skins title is formatted with a color argument, so this label has to interpret markup.
  grid->skinsText->SetRichText(true);
  engine::Text* caption = nullptr;
  grid->backButton = Layout::Button(root, "BackButton", {-820.0f, 470.0f}, {200.0f, 90.0f}, &caption);
  caption->SetText("<");
  grid->femaleGenderToggle =
      Layout::Toggle(root, "FemaleGenderToggle", {-110.0f, 330.0f}, {180.0f, 80.0f}, "CharacterMenu/Female");
  grid->maleGenderToggle =
      Layout::Toggle(root, "MaleGenderToggle", {110.0f, 330.0f}, {180.0f, 80.0f}, "CharacterMenu/Male");
  engine::RectTransform* cards = Layout::Rect(root, "Cards", {0.0f, -110.0f}, {1800.0f, 760.0f});
  auto* layout = cards->gameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize({250.0f, 330.0f});
  layout->SetSpacing({40.0f, 40.0f});
  layout->SetConstraint(engine::GridConstraint::FixedColumnCount);
  // Six columns of 250 with five gaps of 40 take 1700, which fits the 1800 wide card area; a
  // seventh column would need 1990.
  layout->SetConstraintCount(6);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  // Registered before the spawner below is given the template's name.
  DancerCharacterView::RegisterTemplate();
  grid->characterViewSpawner = cards->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  grid->characterViewSpawner->SetTemplate(DancerCharacterView::TEMPLATE);
  return grid;
}

void CharacterGrid::Awake() {
  BaseTargetViewer::Awake();
  if (engine::Button* button = backButton.Get()) {
    // Added once here and removed in OnDestroy, so unlike the toggle handlers it stays in place
    // through Hide and Show.
    button->OnClick().AddListener([] {
      Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::MainMenu, 0, true, false);
    });
  }
}

void CharacterGrid::SetTopBarView(GUI::TopBarView* value) {
  // A null only clears the reference; the labels and the button are left as they are.
  topBarView = value;
  if (value == nullptr) {
    return;
  }
  // The bar carries both titles from now on, so the grid's own labels are switched off. Show still
  // writes to them as well as to the bar.
  for (const auto& label : {titleText, skinsText}) {
    if (engine::Text* own = label.Get()) {
      own->gameObject()->SetActive(false);
    }
  }
  if (GUI::BarView* player = value->Bar()) {
    player->gameObject()->SetActive(false);
  }
  if (engine::Button* back = backButton.Get()) {
    back->gameObject()->SetAsLastSibling();
  }
  value->ShowCurrencies({ResourceType::SC, ResourceType::HC});
}

void CharacterGrid::Show(const Characters& characters) {
  BaseTargetViewer::Show(characters);
  // The filter flags are not reset by Hide or Show, so a filter chosen earlier still applies to
  // the new list.
  Refresh();
  if (engine::Toggle* toggle = maleGenderToggle.Get()) {
    // Hide removes the toggle handlers, so they have to be set again here. Replacing them keeps a
    // second Show without a Hide from handling one switch twice.
    EventCallbackExtensions::ReplaceListeners(toggle->OnValueChanged(), [this](bool on) { OnMaleToggleChanged(on); });
  }
  if (engine::Toggle* toggle = femaleGenderToggle.Get()) {
    EventCallbackExtensions::ReplaceListeners(toggle->OnValueChanged(), [this](bool on) { OnFemaleToggleChanged(on); });
  }
  // White at half opacity, converted to a hex string, becomes the argument of the localized title.
  const std::string skinsTitle = LocalizationManager::GetFormatLocalizedString(
      "CHARACTER_GRID_SKINS_TITLE", {DanceAttributesView::ToHexRgba(engine::Color{1.0f, 1.0f, 1.0f, 0.5f})});
  if (engine::Text* title = titleText.Get()) {
    title->SetText(LocalizationManager::GetLocalizedString("CHARACTER_GRID_DANCERS_TITLE"));
  }
  if (engine::Text* skins = skinsText.Get()) {
    skins->SetText(skinsTitle);
  }
  if (GUI::TopBarView* bar = topBarView.Get()) {
    bar->SetSceneName(LocalizationManager::GetLocalizedString("CHARACTER_GRID_DANCERS_TITLE"));
    bar->SetSecondLabel(skinsTitle);
  }
}

void CharacterGrid::Refresh() {
  // Filtering and sorting work on this copy. The target list stays complete, so switching a filter
  // off can bring the other dancers back.
  Characters shown;
  for (const auto& character : Target()) {
    if (character == nullptr) {
      continue;
    }
    const Sexes sex = SexOf(*character);
    // With both flags off everyone passes. With the male filter on, female dancers and those
    // without a known sex are skipped, and the female filter works the same way round.
    if ((isMaleFilterOn && sex != Sexes::Male) || (isFemaleFilterOn && sex != Sexes::Female)) {
      continue;
    }
    shown.push_back(character);
  }
  // Highest level first, with equal levels in the order of the given list: levels 3, 7 and 7
  // become the two sevens in their old order, then the 3.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a->ExperienceModel.Level > b->ExperienceModel.Level; });
  characterViews.clear();
  if (Common::GUI::ViewSpawner* spawner = characterViewSpawner.Get()) {
    characterViews = spawner->Spawn<std::shared_ptr<Character>, DancerCharacterView>(shown);
    for (std::size_t i = 0; i < characterViews.size(); ++i) {
      characterViews[i]->gameObject()->SetName("DancerCharacterView" + std::to_string(i));
    }
  }
  // Every shown card reports once, also the ones a filter turned off brings back.
  cardConnections.clear();
  for (DancerCharacterView* card : characterViews) {
    // The card passes its own dancer along, so the selection does not depend on positions in the
    // sorted list.
    cardConnections.push_back(card->OnClickEvent.Connect(
        [this](const std::shared_ptr<Character>& character) { OnCharacterSelectedEvent.Invoke(character); }));
  }
}

void CharacterGrid::OnMaleToggleChanged(bool value) {
  isMaleFilterOn = value;
  if (value) {
    // Only switching on touches the other filter. Switching off just clears this flag, and with
    // the other one already off the refresh shows all dancers.
    isFemaleFilterOn = false;
    if (engine::Toggle* other = femaleGenderToggle.Get()) {
      // Set without a notification, because the other toggle's handler would otherwise run too and
      // rebuild the cards a second time.
      other->SetIsOnWithoutNotify(false);
    }
  }
  Refresh();
}

void CharacterGrid::OnFemaleToggleChanged(bool value) {
  isFemaleFilterOn = value;
  // Mirrors the male toggle: at most one filter is left on before the cards are rebuilt.
  if (value) {
    isMaleFilterOn = false;
    if (engine::Toggle* other = maleGenderToggle.Get()) {
      other->SetIsOnWithoutNotify(false);
    }
  }
  Refresh();
}

void CharacterGrid::Hide() {
  BaseTargetViewer::Hide();
  // Cuts the cards off from the selection event while the grid is hidden; the next Show connects
  // them again through Refresh.
  cardConnections.clear();
  for (const auto& toggle : {maleGenderToggle, femaleGenderToggle}) {
    if (engine::Toggle* shown = toggle.Get()) {
      shown->OnValueChanged().RemoveAllListeners();
    }
  }
}

void CharacterGrid::OnDestroy() {
  // Repeated here for a grid that is destroyed without being hidden first, since the card handlers
  // refer to it.
  cardConnections.clear();
  if (engine::Button* button = backButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
}

} // namespace Marivel

/*
 * Builds and fills the dialog that shows a qualification moving from one step to another.
 * BuildTemplate creates the widgets and stores them in the component's references; OnInitialize
 * later writes the dialog data into them and wires the two ways to close. Each reference is
 * checked before that use, so an absent widget only leaves its own part out.
 */
#include "character_menu/leveling/QualificationUpPopup.h"

#include "character_menu/menu/CharacterMenuLayout.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/leveling/ExperienceTable.h"

namespace Marivel {

using Layout = CharacterMenuLayout;
using Localization::LocalizationManager;

void QualificationUpPopup::BuildTemplate(engine::GameObject& root) {
  engine::Button* overlay = nullptr;
  // The frame returns the panel that holds the content and hands back the overlay button through
  // the last argument.
  engine::GameObject& panel = Layout::DialogFrame(root, {1000.0f, 600.0f}, &overlay);
  auto* popup = root.AddComponent<QualificationUpPopup>();
  popup->overlayButton = overlay;
  popup->titleText = Layout::Label(panel, "Title", {0.0f, 220.0f}, {900.0f, 80.0f}, 54.0f);
  Layout::Picture(panel, "Star", {0.0f, 90.0f}, {130.0f, 130.0f}, "UI/Tiles/Star");
  // The old step sits at x -270 and the new one at 270, with the star between them at 0, so the
  // row reads from left to right.
  popup->previousText = Layout::Label(panel, "PreviousQualification", {-270.0f, 90.0f}, {360.0f, 70.0f}, 44.0f);
  popup->currentText = Layout::Label(panel, "CurrentQualification", {270.0f, 90.0f}, {360.0f, 70.0f}, 44.0f);
  popup->descriptionText = Layout::Label(panel, "Description", {0.0f, -60.0f}, {880.0f, 150.0f}, 38.0f);
  engine::Text* caption = nullptr;
  popup->closeButton = Layout::Button(panel, "CloseButton", {0.0f, -215.0f}, {380.0f, 110.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("QUALIFICATIONUPPOPUP_OKBUTTONTEXT"));
}

void QualificationUpPopup::OnInitialize() {
  const auto& model = data.ExperienceModel;
  if (engine::Text* title = titleText.Get()) {
    title->SetText(LocalizationManager::GetLocalizedString("CHARACTER_MENU_QUALIFICATION_LEVEL_UP"));
  }
  // The model turns a level number into a display name; without a model both labels keep the text
  // they have.
  if (engine::Text* previous = previousText.Get(); previous != nullptr && model != nullptr) {
    previous->SetText(model->GetDisplayName(data.OldLevel));
  }
  if (engine::Text* current = currentText.Get(); current != nullptr && model != nullptr) {
    current->SetText(model->GetDisplayName(data.NewLevel));
  }
  if (engine::Text* description = descriptionText.Get()) {
    // A step is found by rarity and new level together. Its MaxLevel goes into the message, and an
    // unknown step puts 0 there.
    const auto* step = ExperienceTable::QualificationsManager().GetQualification(data.Rarity, data.NewLevel);
    description->SetText(
        LocalizationManager::GetFormatLocalizedString(MESSAGE_KEY, {step != nullptr ? step->MaxLevel : 0}));
  }
  // The button and the overlay behave the same. Listeners are replaced, not added, so initializing
  // again does not stack a second Close() on one click.
  for (const auto& button : {closeButton, overlayButton}) {
    if (engine::Button* shown = button.Get()) {
      EventCallbackExtensions::ReplaceListeners(shown->OnClick(), [this] { Close(); });
    }
  }
}

} // namespace Marivel

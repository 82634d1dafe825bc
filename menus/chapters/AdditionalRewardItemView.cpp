/*
 * Builds and fills the tile of one achievement. The template stacks two icons and ties the upper
 * one to a toggle the player cannot press, so the completed look is set from code. Show fills the
 * pictures and texts from the achievement's data but leaves the toggle alone; SetToggleOn is the
 * separate step that marks the tile as completed.
 */
#include "menus/chapters/AdditionalRewardItemView.h"

#include "engine/core/TemplateRegistry.h"
#include "menus/chapters/MenuPictures.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/chapters/LevelView.h"

namespace Marivel {

using Localization::LocalizationManager;

void AdditionalRewardItemView::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({1000.0f, 100.0f});
  auto* view = root.AddComponent<AdditionalRewardItemView>();
  engine::RectTransform* icons = PopupLayout::Rect(root, "Icons", {-430.0f, 0.0f}, {88.0f, 88.0f});
  view->imageToggle = icons->gameObject()->AddComponent<engine::Toggle>();
  view->imageToggle->SetInteractable(false);
  view->notCompletedImage = PopupLayout::Rect(*icons->gameObject(), "NotCompleted", {0.0f, 0.0f}, {88.0f, 88.0f})
                                ->gameObject()
                                ->AddComponent<engine::Image>();
  view->completedImage = PopupLayout::Rect(*icons->gameObject(), "Completed", {0.0f, 0.0f}, {88.0f, 88.0f})
                             ->gameObject()
                             ->AddComponent<engine::Image>();
  // The listener below runs when the toggle changes, so the starting look has to be set here.
  view->completedImage->gameObject()->SetActive(false);
  // The toggle's look: the completed icon over the other while it is on.
  engine::Ref<engine::GameObject> completed(view->completedImage->gameObject());
  // The listener holds a Ref and tests it, because the icon may be destroyed before the toggle.
  // The not completed icon stays active underneath; it is covered, not switched off.
  view->imageToggle->OnValueChanged().AddPersistentListener([completed](bool on) {
    if (completed) completed->SetActive(on);
  });
  view->titleText = PopupLayout::Label(root, "Title", {60.0f, 20.0f}, {860.0f, 48.0f}, 32.0f);
  view->titleText->SetAlignment(engine::TextAlignment::Left);
  view->descriptionText = PopupLayout::Label(root, "Description", {60.0f, -24.0f}, {860.0f, 42.0f}, 26.0f);
  view->descriptionText->SetAlignment(engine::TextAlignment::Left);
}

void AdditionalRewardItemView::RegisterTemplate() {
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { BuildTemplate(root); });
}

void AdditionalRewardItemView::Show(const AdditionalRewardInfoData& info) {
  BaseTargetViewer::Show(info);
  MainMenu::MenuPictures::Show(info.GeneralInfo.CompletedIconAddressable, completedImage.Get());
  MainMenu::MenuPictures::Show(info.GeneralInfo.NotCompletedIconAddressable, notCompletedImage.Get());
  const std::string difficulty =
      LocalizationManager::GetLocalizedString(MainMenu::LevelView::DifficultyKey(info.TargetInfo.Difficulty));
  // The title's format takes the localized difficulty name as its argument, while the description
  // below takes the target value.
  if (engine::Text* text = titleText.Get()) {
    text->SetText(LocalizationManager::GetFormatLocalizedString(info.GeneralInfo.Title, {difficulty}));
  }
  if (engine::Text* text = descriptionText.Get()) {
    text->SetText(LocalizationManager::GetFormatLocalizedString(info.GeneralInfo.Description, {info.TargetInfo.Value}));
  }
}

void AdditionalRewardItemView::SetToggleOn() {
  if (engine::Toggle* toggle = imageToggle.Get()) {
    toggle->SetIsOn(true);
  }
}

} // namespace Marivel

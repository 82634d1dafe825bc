/*
 * Shows a qualification model in two halves: a transition view on the same root writes the current
 * and next names, while this view looks after the upgrade button. Both listen to the model's level
 * changes separately, so each half updates without the other. Refresh is the one place that
 * decides whether the button is visible and clickable.
 */
#include "character_menu/cards/CharacterQualificationView.h"

#include "character_menu/menu/CharacterMenuLayout.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/leveling/ExperienceTable.h"

namespace Marivel {

using Layout = CharacterMenuLayout;

CharacterQualificationView* CharacterQualificationView::Build(engine::GameObject& parent, engine::Vector2 position) {
  engine::RectTransform* rect = Layout::Rect(parent, "CharacterQualificationView", position, {560.0f, 200.0f});
  engine::GameObject& root = *rect->gameObject();
  Layout::Panel(root, "Back", {0.0f, 0.0f}, {560.0f, 200.0f});
  auto* view = root.AddComponent<CharacterQualificationView>();
  view->SetObjectToHide(&root);
  Layout::Picture(root, "Star", {-235.0f, 40.0f}, {56.0f, 56.0f}, "UI/Tiles/Star");
  engine::Text* current = Layout::Label(root, "CurrentQualification", {-95.0f, 40.0f}, {230.0f, 56.0f}, 34.0f);
  engine::GameObject* marker =
      Layout::Picture(root, "TransitionMarker", {30.0f, 40.0f}, {44.0f, 44.0f}, "UI/Attributes/Arrow")->gameObject();
  engine::Text* next = Layout::Label(root, "NextQualification", {160.0f, 40.0f}, {220.0f, 56.0f}, 34.0f);
  auto* transition = root.AddComponent<ExperienceTransitionView>();
  transition->Setup(current, next, marker);
  // The transition view sits on the card's own root, so its hiding on awake is switched off and
  // Show decides what is visible.
  transition->SetHideOnAwake(false);
  view->experienceTransitionView = transition;
  engine::Text* caption = nullptr;
  view->upgradeButton = Layout::Button(root, "UpgradeQualificationButton", {0.0f, -50.0f}, {420.0f, 80.0f}, &caption);
  caption->SetText(Localization::LocalizationManager::GetLocalizedString("CHARACTER_MENU_QUALIFICATION_LEVEL_UP"));
  return view;
}

void CharacterQualificationView::Show(const std::shared_ptr<CharacterQualificationExperienceModel>& model) {
  // The old model's connection goes first, so its level changes can't refresh a card that has
  // moved to another target.
  levelChanged = {};
  BaseTargetViewer::Show(model);
  if (ExperienceTransitionView* transition = experienceTransitionView.Get()) {
    transition->Show(model);
  }
  // Runs for a null model as well, which hides the button.
  Refresh();
  if (model != nullptr) {
    // The level passed by the event is ignored; Refresh reads it from the target.
    levelChanged = model->OnLevelChangedEvent.Connect([this](int) { Refresh(); });
  }
}

void CharacterQualificationView::Refresh() {
  engine::Button* button = upgradeButton.Get();
  const auto& model = Target();
  if (button == nullptr) {
    return;
  }
  // The null test must come first. At level 2 the table is asked for index 3, and the button goes
  // away once that index doesn't exist.
  const bool hasNext =
      model != nullptr && ExperienceTable::QualificationsManager().HasQualificationWithIndex(model->Level + 1);
  button->gameObject()->SetActive(hasNext);
  // Refresh runs at every level change, so without this clearing the listeners would pile up and
  // one click would fire repeatedly.
  button->OnClick().RemoveAllListeners();
  if (hasNext) {
    button->OnClick().AddListener([this] { OnUpgradeButtonClickedEvent.Invoke(); });
  }
}

void CharacterQualificationView::Hide() {
  levelChanged = {};
  BaseTargetViewer::Hide();
  if (engine::Button* button = upgradeButton.Get()) {
    button->OnClick().RemoveAllListeners();
  }
}

} // namespace Marivel

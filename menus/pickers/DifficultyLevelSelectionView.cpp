/*
 * Builds and drives a row of three difficulty toggles and reports the one that is switched on.
 * Build creates the toggles through PickerLayout, hands them to the picker and only then activates
 * the row, so Awake finds its parts in place. Awake listens to each toggle view and passes on "on"
 * changes as OnDifficultyLevelSelectedEvent. The other methods reach the toggles through ToggleOf
 * and skip those that are missing.
 */
#include "menus/pickers/DifficultyLevelSelectionView.h"

#include "menus/pickers/PickerLayout.h"

#include <algorithm>

namespace Marivel::MainMenu {

DifficultyLevelSelectionView* DifficultyLevelSelectionView::Build(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* row = nullptr;
  engine::ToggleGroup* group = PickerLayout::Row(parent, name, &row);
  const struct {
    StageDifficulty level;
    const char* name;
    const char* icon;
    const char* key;
  } levels[] = {{StageDifficulty::Easy, "Easy", "Difficulty/Easy", "DANCEVALLEY_EASYLABEL"},
                {StageDifficulty::Medium, "Medium", "Difficulty/Medium", "DANCEVALLEY_MEDIUMLABEL"},
                {StageDifficulty::Hard, "Hard", "Difficulty/Hard", "DANCEVALLEY_HARDLABEL"}};
  DifficultyToggleView* views[3] = {};
  for (int i = 0; i < 3; ++i) {
    const auto parts = PickerLayout::Toggle(*row, *group, i, levels[i].name, levels[i].icon, levels[i].key);
    views[i] = parts.root->AddComponent<DifficultyToggleView>();
    views[i]->SetParts(levels[i].level, parts.toggle, parts.lock, parts.selected);
  }
  auto* picker = row->AddComponent<DifficultyLevelSelectionView>();
  picker->SetParts(group, views[0], views[1], views[2]);
  // Must come last: activating the row wakes the views and the picker, and their Awake methods
  // subscribe to parts set above.
  row->SetActive(true);
  return picker;
}

void DifficultyLevelSelectionView::SetParts(engine::ToggleGroup* group, DifficultyToggleView* easy,
                                            DifficultyToggleView* medium, DifficultyToggleView* hard) {
  toggleGroup = group;
  easyToggle = easy;
  mediumToggle = medium;
  hardToggle = hard;
}

void DifficultyLevelSelectionView::Awake() {
  toggleViews = {{StageDifficulty::Easy, easyToggle},
                 {StageDifficulty::Medium, mediumToggle},
                 {StageDifficulty::Hard, hardToggle}};
  DifficultyToggleView* views[3] = {easyToggle.Get(), mediumToggle.Get(), hardToggle.Get()};
  for (int i = 0; i < 3; ++i) {
    if (views[i] != nullptr) {
      subscriptions[i] = views[i]->OnToggleValueChangedEvent.Add([this](StageDifficulty level, bool on) {
        // Switching from Easy to Hard changes two toggles, one off and one on; passing on only the
        // "on" change gives listeners a single event.
        if (on) {
          OnDifficultyLevelSelectedEvent.Invoke(level);
        }
      });
    }
  }
}

void DifficultyLevelSelectionView::OnDestroy() {
  DifficultyToggleView* views[3] = {easyToggle.Get(), mediumToggle.Get(), hardToggle.Get()};
  for (int i = 0; i < 3; ++i) {
    // An id of 0 means the slot was never subscribed, so there is nothing to remove.
    if (views[i] != nullptr && subscriptions[i] != 0) {
      views[i]->OnToggleValueChangedEvent.Remove(subscriptions[i]);
    }
    subscriptions[i] = 0;
  }
  OnDifficultyLevelSelectedEvent.Clear();
}

DifficultyToggleView* DifficultyLevelSelectionView::ToggleOf(StageDifficulty difficulty) const {
  switch (difficulty) {
  case StageDifficulty::Easy: return easyToggle.Get();
  case StageDifficulty::Medium: return mediumToggle.Get();
  case StageDifficulty::Hard: return hardToggle.Get();
  }
  return nullptr;
}

// Hides the toggles of difficulties not in the list; with Easy and Hard given, Medium disappears.
// An empty list hides all three. The selection itself is not changed here.
void DifficultyLevelSelectionView::SetAvailableLevels(const std::vector<StageDifficulty>& availableLevels) {
  for (StageDifficulty level : {StageDifficulty::Easy, StageDifficulty::Medium, StageDifficulty::Hard}) {
    if (DifficultyToggleView* view = ToggleOf(level)) {
      view->gameObject()->SetActive(std::find(availableLevels.begin(), availableLevels.end(), level) !=
                                    availableLevels.end());
    }
  }
}

void DifficultyLevelSelectionView::SelectMode(StageDifficulty difficulty) {
  if (DifficultyToggleView* view = ToggleOf(difficulty); view != nullptr && view->Toggle() != nullptr) {
    view->Toggle()->SetIsOn(true);
  }
}

void DifficultyLevelSelectionView::SetInteractable(bool value) {
  if (engine::ToggleGroup* group = toggleGroup.Get()) {
    // An enabled picker must keep one toggle on once chosen, while a disabled one may have none.
    group->SetAllowSwitchOff(!value);
  }
  for (StageDifficulty level : {StageDifficulty::Easy, StageDifficulty::Medium, StageDifficulty::Hard}) {
    if (DifficultyToggleView* view = ToggleOf(level); view != nullptr && view->Toggle() != nullptr) {
      view->Toggle()->SetInteractable(value);
    }
  }
  // A locked picker shows no choice. Enabling it later does not bring the old one back, so the
  // caller has to select again.
  if (!value) {
    ClearSelection();
  }
}

// Lifts the group's rule against switching off the last toggle, turns all three off, then restores
// the setting it found. The "off" changes raise no selection event, because Awake's handler
// filters them out.
void DifficultyLevelSelectionView::ClearSelection() {
  engine::ToggleGroup* group = toggleGroup.Get();
  const bool allowed = group != nullptr && group->AllowSwitchOff();
  if (group != nullptr) {
    group->SetAllowSwitchOff(true);
  }
  for (StageDifficulty level : {StageDifficulty::Easy, StageDifficulty::Medium, StageDifficulty::Hard}) {
    if (DifficultyToggleView* view = ToggleOf(level); view != nullptr && view->Toggle() != nullptr) {
      view->Toggle()->SetIsOn(false);
    }
  }
  if (group != nullptr) {
    group->SetAllowSwitchOff(allowed);
  }
}

} // namespace Marivel::MainMenu

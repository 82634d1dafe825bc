/*
 * Builds and drives a row of three marker-family toggles, reports the family switched on and
 * decides which families can be pressed. Build sets all parts while the row is inactive, and
 * activating it lets Awake subscribe to the toggle views. Locking can cover the whole picker,
 * follow the player's finished tutorials or come from a map given by the caller. Families without
 * a toggle here are answered with null by ToggleOf, and the other methods then skip them.
 */
#include "menus/pickers/QTESelectionView.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "menus/pickers/PickerLayout.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel::MainMenu {

using Common::Container::ContainerManager;

QTESelectionView* QTESelectionView::Build(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* row = nullptr;
  engine::ToggleGroup* group = PickerLayout::Row(parent, name, &row);
  const struct {
    QTEType type;
    const char* name;
    const char* icon;
    const char* key;
  } families[] = {{QTEType::Bubble, "Bubble", "QTE/Bubble", "DANCEATTRIBUTESVIEW_BUBBLENAMETEXT"},
                  {QTEType::Waterfall, "Waterfall", "QTE/Waterfall", "DANCEATTRIBUTESVIEW_WATERFALLNAMETEXT"},
                  {QTEType::Reflect, "Reflect", "QTE/Reflect", "DANCEATTRIBUTESVIEW_REFLECTNAMETEXT"}};
  QTEToggleView* views[3] = {};
  for (int i = 0; i < 3; ++i) {
    const auto parts = PickerLayout::Toggle(*row, *group, i, families[i].name, families[i].icon, families[i].key);
    views[i] = parts.root->AddComponent<QTEToggleView>();
    views[i]->SetParts(families[i].type, parts.toggle, parts.lock, parts.selected);
  }
  auto* picker = row->AddComponent<QTESelectionView>();
  picker->SetParts(group, views[0], views[1], views[2]);
  // Waking the row any earlier would run Awake before the toggles are set, and the picker would
  // subscribe to nothing.
  row->SetActive(true);
  return picker;
}

void QTESelectionView::SetParts(engine::ToggleGroup* group, QTEToggleView* bubble, QTEToggleView* waterfall,
                                QTEToggleView* reflect) {
  toggleGroup = group;
  bubbleToggle = bubble;
  waterfallToggle = waterfall;
  reflectToggle = reflect;
}

void QTESelectionView::Awake() {
  QTEToggleView* views[3] = {bubbleToggle.Get(), waterfallToggle.Get(), reflectToggle.Get()};
  for (int i = 0; i < 3; ++i) {
    if (views[i] != nullptr) {
      subscriptions[i] = views[i]->OnToggleValueChangedEvent.Add([this](QTEType type, bool on) {
        // Choosing another family also turns the previous toggle off; that half of the change is
        // not passed on.
        if (on) {
          OnQTEModeSelectedEvent.Invoke(type);
        }
      });
    }
  }
}

void QTESelectionView::OnDestroy() {
  QTEToggleView* views[3] = {bubbleToggle.Get(), waterfallToggle.Get(), reflectToggle.Get()};
  for (int i = 0; i < 3; ++i) {
    // Only a slot with a live view and a non-zero id holds a subscription to remove.
    if (views[i] != nullptr && subscriptions[i] != 0) {
      views[i]->OnToggleValueChangedEvent.Remove(subscriptions[i]);
    }
    subscriptions[i] = 0;
  }
  OnQTEModeSelectedEvent.Clear();
}

QTEToggleView* QTESelectionView::ToggleOf(QTEType qteType) const {
  switch (qteType) {
  case QTEType::Bubble: return bubbleToggle.Get();
  case QTEType::Waterfall: return waterfallToggle.Get();
  case QTEType::Reflect: return reflectToggle.Get();
  default: return nullptr;
  }
}

// Reads the toggles directly, so no separate copy of the selection has to be kept in step.
QTEType QTESelectionView::SelectedMode() const {
  for (QTEType type : {QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect}) {
    QTEToggleView* view = ToggleOf(type);
    if (view != nullptr && view->Toggle() != nullptr && view->Toggle()->IsOn()) {
      return type;
    }
  }
  return QTEType::Beat;
}

// Clears first, so choosing the family that is already on still takes its toggle through off and
// on again. A family without a toggle, such as Beat, leaves the picker with nothing selected.
void QTESelectionView::SelectMode(QTEType qteType) {
  ClearSelection();
  if (QTEToggleView* view = ToggleOf(qteType); view != nullptr && view->Toggle() != nullptr) {
    view->Toggle()->SetIsOn(true);
  }
}

void QTESelectionView::ClearSelection() {
  // Turning the last toggle off needs a group that allows it, for this moment only.
  engine::ToggleGroup* group = toggleGroup.Get();
  // Remembered so that the group returns to the caller's setting, whether the picker was enabled
  // or locked.
  const bool allowed = group != nullptr && group->AllowSwitchOff();
  if (group != nullptr) {
    group->SetAllowSwitchOff(true);
  }
  for (QTEType type : {QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect}) {
    if (QTEToggleView* view = ToggleOf(type); view != nullptr && view->Toggle() != nullptr) {
      view->Toggle()->SetIsOn(false);
    }
  }
  if (group != nullptr) {
    group->SetAllowSwitchOff(allowed);
  }
}

bool QTESelectionView::EventTutorialEnabled() const {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  return app != nullptr && app->GetApplicationSettings().EventTutorialEnabled;
}

// Uses the family's enum value as an index into the account's list. A missing application, a
// missing account or a list too short for the index all count as not finished, so the family stays
// locked.
bool QTESelectionView::TutorialModeFinished(QTEType qteType) const {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  const auto index = static_cast<std::size_t>(qteType);
  return account != nullptr && index < account->TutorialModeFinished.size() && account->TutorialModeFinished[index];
}

void QTESelectionView::SetInteractable(bool value, bool isTutorialDepended) {
  if (engine::ToggleGroup* group = toggleGroup.Get()) {
    group->SetAllowSwitchOff(!value);
  }
  // Tutorials matter only when the picker is being enabled, the caller asks for it and the event
  // tutorial is on. If only Bubble is finished then, Bubble can be pressed and the other two are
  // locked. With `value` false all three are locked regardless.
  const bool perFamily = isTutorialDepended && value && EventTutorialEnabled();
  for (QTEType type : {QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect}) {
    if (QTEToggleView* view = ToggleOf(type); view != nullptr && view->Toggle() != nullptr) {
      view->Toggle()->SetInteractable(perFamily ? TutorialModeFinished(type) : value);
    }
  }
  // Runs after the group was told to allow switching off, so ClearSelection restores that looser
  // setting and the empty selection can stand.
  if (!value) {
    ClearSelection();
  }
}

// A family missing from the map is locked, just like one mapped to false. Unlike SetInteractable,
// this leaves the current selection alone.
void QTESelectionView::SetInteractablePerType(const std::map<QTEType, bool>& interactable) {
  if (engine::ToggleGroup* group = toggleGroup.Get()) {
    group->SetAllowSwitchOff(false);
  }
  for (QTEType type : {QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect}) {
    if (QTEToggleView* view = ToggleOf(type); view != nullptr && view->Toggle() != nullptr) {
      const auto found = interactable.find(type);
      view->Toggle()->SetInteractable(found != interactable.end() && found->second);
    }
  }
}

// Sets the toggles' enabled state, which is separate from the interactable flag that drives the
// lock marker.
void QTESelectionView::EnableAll(bool value) {
  if (engine::ToggleGroup* group = toggleGroup.Get()) {
    group->SetAllowSwitchOff(false);
  }
  for (QTEType type : {QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect}) {
    if (QTEToggleView* view = ToggleOf(type); view != nullptr && view->Toggle() != nullptr) {
      view->Toggle()->SetEnabled(value);
    }
  }
}

} // namespace Marivel::MainMenu

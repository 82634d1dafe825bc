/*
 * Tracks the toggles registered with it and switches the rest off when one goes on. It writes
 * their state directly as a friend of Toggle, while a full switch-off goes through each toggle's
 * own setter. The list holds plain pointers, so toggles must unregister before they go away.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // SetGroup and OnEnable can both register the same toggle, so duplicates are dropped.
  if (std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) {
    toggles.push_back(toggle);
  }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Snapshot: a listener may move toggles in or out of the group.
  std::vector<Ref<Toggle>> others;
  for (Toggle* other : toggles) {
    if (other != toggle) {
      others.emplace_back(other);
    }
  }
  for (Ref<Toggle>& other : others) {
    // An earlier listener may have destroyed this toggle or turned it off already.
    if (Toggle* live = other.Get(); live != nullptr && live->isOn) {
      live->isOn = false;
      if (notify) {
        live->onValueChanged.Invoke(false);
      }
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* toggle : toggles) {
    if (toggle->IsOn()) {
      on.push_back(toggle);
    }
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool old = allowSwitchOff;
  // Lifts the last-one-on check in Toggle::Set, which would otherwise keep the final toggle on.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> snapshot(toggles.begin(), toggles.end());
  for (Ref<Toggle>& toggle : snapshot) {
    if (Toggle* live = toggle.Get()) {
      live->Set(false, notify);
    }
  }
  allowSwitchOff = old;
}

void ToggleGroup::OnDestroy() {
  for (Toggle* toggle : toggles) {
    // Resets the link directly, since SetGroup would erase from the list being walked.
    toggle->group.Reset();
  }
  toggles.clear();
}

} // namespace engine

/*
 * Keeps a toggle's state and its group in step. Each change runs through one setter, which checks
 * the group's rule, stores the value, has the group switch the others off and then raises the
 * event. Enabling registers the toggle with its group and disabling removes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (isOn == value) {
    return;
  }
  ToggleGroup* owner = group.Get();
  bool grouped = owner != nullptr && owner->IsActiveAndEnabled() && IsActiveAndEnabled();
  // With A the only one on, turning A off finds no other on and returns; while the group or this
  // toggle is disabled, the check is skipped.
  if (grouped && !value && !owner->AllowSwitchOff()) {
    bool othersOn = false;
    for (Toggle* other : owner->Toggles()) {
      othersOn = othersOn || (other != this && other->isOn);
    }
    if (!othersOn) {
      // The last toggle on stays on; nothing changed, so nothing is raised.
      return;
    }
  }
  // Stored before the group is told, so listeners of the toggles going off already read this one
  // as on.
  isOn = value;
  if (grouped && isOn) {
    owner->NotifyToggleOn(this, notify);
  }
  if (notify) {
    onValueChanged.Invoke(isOn);
  }
}

void Toggle::SetGroup(ToggleGroup* value) {
  if (ToggleGroup* old = group.Get()) {
    old->UnregisterToggle(this);
  }
  group = value;
  // A disabled toggle just remembers the group; OnEnable registers it later.
  if (value != nullptr && IsActiveAndEnabled()) {
    value->RegisterToggle(this);
    if (isOn) {
      value->NotifyToggleOn(this);
    }
  }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
  if (IsInteractable()) {
    SetIsOn(!isOn);
  }
}

void Toggle::OnEnable() {
  if (ToggleGroup* owner = group.Get()) {
    owner->RegisterToggle(this);
  }
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* owner = group.Get()) {
    owner->UnregisterToggle(this);
  }
}

void Toggle::OnDestroy() {
  if (ToggleGroup* owner = group.Get()) {
    owner->UnregisterToggle(this);
  }
}

} // namespace engine

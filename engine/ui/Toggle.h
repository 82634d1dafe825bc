#pragma once

#include "engine/core/Object.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off control. A click flips it. Setting the value it already has raises nothing. In a
// group, turning one on first turns the group's other toggles off (they report off before this
// one reports on); with the group's switch-off not allowed, the last one on cannot be turned off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* Group() const { return group.Get(); }
  void SetGroup(ToggleGroup* value);
  UIEvent<bool>& OnValueChanged() { return onValueChanged; }

  void OnPointerClick(PointerEventData& eventData) override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);

  bool isOn = false;
  Ref<ToggleGroup> group;
  UIEvent<bool> onValueChanged;
};

} // namespace engine

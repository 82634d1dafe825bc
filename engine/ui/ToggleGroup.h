#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
  bool AllowSwitchOff() const { return allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle off (each reports it), before `toggle` reports on.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  const std::vector<Toggle*>& Toggles() const { return toggles; }

protected:
  void OnDestroy() override;

private:
  bool allowSwitchOff = false;
  std::vector<Toggle*> toggles;
};

} // namespace engine

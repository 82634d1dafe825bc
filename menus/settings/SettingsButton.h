#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Marivel::GUI {

// Opens the settings dialog from any screen.
class SettingsButton : public engine::Component {
public:
  void SetButton(engine::Button* value) { button = value; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Button> button;
  int listener = 0;
};

} // namespace Marivel::GUI

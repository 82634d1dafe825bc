#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

namespace Marivel::MainMenu {

// The look shared by both pickers: a row of three toggles, each a glass tile with an icon, a
// caption, a lit frame while on and a lock while it cannot be pressed.
class PickerLayout {
public:
  PickerLayout() = delete;

  struct ToggleParts {
    engine::GameObject* root = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::GameObject* lock = nullptr;
    engine::GameObject* selected = nullptr;
  };

  // The row starts inactive, so its views wake with their parts set; activate it when built.
  static engine::ToggleGroup* Row(engine::GameObject& parent, const std::string& name, engine::GameObject** row);
  // Toggle `index` (0..2) of the row: the icon sprite and the caption's localization key.
  static ToggleParts Toggle(engine::GameObject& row, engine::ToggleGroup& group, int index, const std::string& name,
                            const std::string& iconSprite, const std::string& captionKey);
};

} // namespace Marivel::MainMenu

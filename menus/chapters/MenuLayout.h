#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel::MainMenu {

// The pieces the level screens are built from, over the popups' own builders.
class MenuLayout {
public:
  MenuLayout() = delete;

  // A button whose caption shows a localization key (none when the key is empty); `label` gets
  // the caption.
  static engine::Button* CaptionButton(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                       engine::Vector2 size, const std::string& key, engine::Text** label = nullptr);
  // A centred label showing a localization key.
  static engine::Text* Caption(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                               engine::Vector2 size, float fontSize, const std::string& key);
  // A picture that takes no pointers.
  static engine::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size, const std::string& sprite);
};

} // namespace Marivel::MainMenu

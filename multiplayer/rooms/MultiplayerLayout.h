#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

namespace Marivel::Multiplayer {

// The few pieces the multiplayer screens and dialogs are drawn from, beside the popup ones.
class MultiplayerLayout {
public:
  MultiplayerLayout() = delete;

  // A label showing a localization key.
  static engine::Text* Caption(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                               engine::Vector2 size, float fontSize, const std::string& key);
  static engine::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size, const std::string& sprite);
  // A toggle drawn as a tile with a caption and a lit frame while it is on; `group` may be null.
  static engine::Toggle* CaptionToggle(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                       engine::Vector2 size, const std::string& captionKey, engine::ToggleGroup* group);
};

} // namespace Marivel::Multiplayer

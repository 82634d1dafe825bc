#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel::MainMenu {

// The pieces the profile's pages are laid out from, so every page reads the same.
class ProfileLayout {
public:
  ProfileLayout() = delete;

  static constexpr engine::Vector2 PAGE_SIZE{1080.0f, 760.0f};

  // A page template's root: the page rectangle, stretched over the tab view's page area.
  static void PageRoot(engine::GameObject& root);
  // A caption (localized key) on the left and its value on the right; returns the value label.
  static engine::Text* StatRow(engine::GameObject& parent, const std::string& name, const char* captionKey,
                               engine::Vector2 position, float width);
};

} // namespace Marivel::MainMenu

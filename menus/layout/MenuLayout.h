#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel {

// The house colours of the menus (the title's night-club neon on dark purple).
struct MenuColors {
  static constexpr engine::Color Night{0.055f, 0.031f, 0.125f, 1.0f};
  static constexpr engine::Color Pink{1.0f, 0.35f, 0.75f, 1.0f};
  static constexpr engine::Color Cyan{0.35f, 0.9f, 1.0f, 1.0f};
  static constexpr engine::Color Gold{1.0f, 0.82f, 0.35f, 1.0f};
  static constexpr engine::Color Text{0.95f, 0.92f, 1.0f, 1.0f};
  static constexpr engine::Color Dim{0.7f, 0.65f, 0.8f, 1.0f};
  static constexpr engine::Color Track{0.20f, 0.13f, 0.32f, 1.0f};
};

// Small builders the menu scenes and dialogs are laid out with (reference size 1920x1080): the
// anchored ones of the scenes built in the game's composition and, over the popups' own builders,
// the centred ones of the level screens.
class MenuLayout {
public:
  MenuLayout() = delete;

  // A root canvas scaled from the reference resolution.
  static engine::Canvas* Canvas(engine::GameObject& root, int sortingOrder);
  // A root of its own with a screen-space overlay canvas at the reference resolution, for frames
  // that dancers are drawn in: they are drawn in front of the interface, from screen space.
  static engine::GameObject* ScreenOverlay(const std::string& name);
  // A rectangle anchored at `anchor` (0..1 of the parent), placed `position` from there.
  static engine::RectTransform* Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size);
  static engine::RectTransform* Stretched(engine::GameObject& parent, const std::string& name);
  static engine::Image* Image(engine::RectTransform* rect, const std::string& sprite,
                              engine::Color color = {1, 1, 1, 1});
  static engine::Image* Panel(engine::RectTransform* rect);
  static engine::Text* Label(engine::RectTransform* rect, float fontSize, engine::TextAlignment alignment,
                             engine::Color color = MenuColors::Text);
  // A pill button with a caption child "Text".
  static engine::Button* Button(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, const std::string& captionKey,
                                engine::Text** caption = nullptr, float fontSize = 40.0f);
  // A horizontal bar with a fill that follows the slider's value; not draggable.
  static engine::Slider* Bar(engine::RectTransform* rect, engine::Color fill);
  static std::string Localized(const std::string& key);

  // A button whose caption shows a localization key (none when the key is empty); `label` gets
  // the caption. Placed `at` from the parent's centre.
  static engine::Button* CaptionButton(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                       engine::Vector2 size, const std::string& key, engine::Text** label = nullptr);
  // A centred label showing a localization key.
  static engine::Text* Caption(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                               engine::Vector2 size, float fontSize, const std::string& key);
  // A picture that takes no pointers.
  static engine::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size, const std::string& sprite);
};

} // namespace Marivel

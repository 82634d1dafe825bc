#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace Marivel {

// The pieces the character menu's panels and cards are drawn from, on top of the popups' own.
class CharacterMenuLayout {
public:
  CharacterMenuLayout() = delete;

  // A dialog's root on `root`: its own canvas, a dimming overlay that catches touches (its button
  // in `overlayButton`) and the centred panel, which it returns.
  static engine::GameObject& DialogFrame(engine::GameObject& root, engine::Vector2 panelSize,
                                         engine::Button** overlayButton);
  static engine::RectTransform* Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size);
  // A picture that lets touches through.
  static engine::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, const std::string& sprite);
  // A sliced panel picture of the menu's style.
  static engine::Image* Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                              engine::Vector2 size);
  static engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                             engine::Vector2 size, float fontSize);
  static engine::Button* Button(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, engine::Text** caption = nullptr);
  // A toggle drawn as a button whose tick shows while on.
  static engine::Toggle* Toggle(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, const std::string& iconSprite);
  // A bar the player reads but does not drag: a dark track and a neon fill.
  static engine::Slider* ProgressBar(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size);
  // "+", "-" style small buttons and any button with a picture in place of a caption.
  static engine::Button* IconButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                    engine::Vector2 size, const std::string& sprite);
};

} // namespace Marivel

#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Marivel {

// Small builders for the generic popup templates: the pieces every popup is drawn from.
class PopupLayout {
public:
  PopupLayout() = delete;

  // The dialog root: a stretched rectangle with a sorting canvas of its own.
  static engine::RectTransform* Root(engine::GameObject& root);
  static engine::RectTransform* Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size);
  static engine::RectTransform* Stretched(engine::GameObject& parent, const std::string& name);
  // A full-screen dimming image that catches every touch below the popup.
  static engine::Image* Overlay(engine::GameObject& parent, engine::Color color);
  static engine::Image* Panel(engine::GameObject& parent, engine::Vector2 size);
  static engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                             engine::Vector2 size, float fontSize);
  // A button with a centred caption child named "Text"; `caption` receives the label.
  static engine::Button* ButtonWithCaption(engine::GameObject& parent, const std::string& name,
                                           engine::Vector2 position, engine::Vector2 size, engine::Text** caption);
};

} // namespace Marivel

#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/LoadingIcon.h"

#include <string>

namespace Marivel {

// Pieces the economy screens share beside the popup pieces.
class EconomyLayout {
public:
  EconomyLayout() = delete;

  // A spinner that turns while something is asked of the backend; hidden until animated.
  static LoadingIcon* Spinner(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                              float size);
  // A button with the localized text of `key` as its caption.
  static engine::Button* Button(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, const std::string& key, float fontSize);
};

} // namespace Marivel

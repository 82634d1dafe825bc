#pragma once

#include "engine/ui/Text.h"
#include "platform/tween/Tweener.h"

namespace Marivel {

class TweenHelperExtensions {
public:
  TweenHelperExtensions() = delete;
  // Counts the label up from 0 to `goal` over `seconds`, showing whole numbers only. The tween
  // is already playing; the caller may put it into a sequence.
  static platform::tween::TweenerPtr<float> PlayTextAnimation(engine::Text* text, int goal, float seconds);
};

} // namespace Marivel

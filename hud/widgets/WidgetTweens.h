#pragma once

#include "engine/math/Vector2.h"
#include "platform/tween/Tweener.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Marivel::GUI {

// The UI tweens the HUD widgets are animated with. Each has the animated component as its target,
// so Tweens::Kill(component) stops it and it ends silently when the component is destroyed. A null
// component gets a tween that does nothing.
class WidgetTweens {
public:
  WidgetTweens() = delete;

  static platform::tween::TweenerPtr<float> Fade(engine::CanvasGroup* group, float to, float seconds);
  // The alpha of the image's colour.
  static platform::tween::TweenerPtr<float> Fade(engine::Image* image, float to, float seconds);
  static platform::tween::TweenerPtr<float> Fill(engine::Image* image, float to, float seconds);
  static platform::tween::TweenerPtr<float> AnchorPosY(engine::RectTransform* rect, float to, float seconds);
  static platform::tween::TweenerPtr<float> AnchorPosX(engine::RectTransform* rect, float to, float seconds);
  // Counts the label from `from` to `goal` in whole numbers, each followed by `appendix`.
  static platform::tween::TweenerPtr<float> CountUp(engine::Text* text, float goal, float seconds, float from = 0.0f,
                                                    const std::string& appendix = "");
};

} // namespace Marivel::GUI

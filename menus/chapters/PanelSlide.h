#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace Marivel::MainMenu {

// How the panels of the level screens come and go: a horizontal slide of 2000 units over 0.25 s
// with a fade of their group, both tweens on the panel, so Complete finishes a slide at once.
class PanelSlide {
public:
  PanelSlide() = delete;

  static constexpr float DISTANCE = 2000.0f;
  static constexpr float DURATION = 0.25f;

  // From local x `fromX` (a multiple of DISTANCE) to the panel's resting place, fading in.
  static void In(engine::RectTransform* panel, engine::CanvasGroup* group, float fromX,
                 std::function<void()> onDone = nullptr);
  // From where the panel is to local x `toX`, fading out; `onDone` runs when the fade ends.
  static void Out(engine::RectTransform* panel, engine::CanvasGroup* group, float toX,
                  std::function<void()> onDone = nullptr);
  // Anchored position zero, alpha 1, no slide running.
  static void Reset(engine::RectTransform* panel, engine::CanvasGroup* group);
  // Finishes a running slide (its completion callbacks run).
  static void CompleteRunning(engine::RectTransform* panel, engine::CanvasGroup* group);
};

} // namespace Marivel::MainMenu

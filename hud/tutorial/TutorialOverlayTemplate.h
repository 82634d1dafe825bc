#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Marivel::GUI::Tutorial {

// Builds the tutorial overlay the first scene holds: the blocker, the pointers and their holder,
// and the docked panel with its portrait, text and OK button, wired into a TutorialView. The
// overlay draws above every screen and the battle HUD (sorting order 50) and below the dialogs.
class TutorialOverlayTemplate {
public:
  TutorialOverlayTemplate() = delete;

  static constexpr int SORTING_ORDER = 90;

  static engine::GameObject* Build(engine::Camera* uiCamera);
};

} // namespace Marivel::GUI::Tutorial

#pragma once

#include "engine/core/GameObject.h"

namespace Marivel::GUI {

class QTETaskView;
class TutorialInstructionView;
class TutorialMixMessageView;
class QTETutorialPointer;

// The battle HUD's tutorial parts: the task counter, the hint line with the marker kind's icon
// and the mix message on the HUD's regular layer, and the demonstration fingers on the event
// tutorial's layer. All start hidden.
class TutorialHudTemplate {
public:
  TutorialHudTemplate() = delete;

  struct Parts {
    QTETaskView* taskView = nullptr;
    TutorialInstructionView* instructionView = nullptr;
    TutorialMixMessageView* mixMessageView = nullptr;
    QTETutorialPointer* pointer = nullptr;
  };

  static constexpr const char* MIX_MESSAGE_KEY = "TUTORIAL_MIX_MESSAGE";
  static constexpr const char* FINGER_SPRITE = "Tutorial/Finger";

  static Parts Build(engine::GameObject& regularLayer, engine::GameObject& tutorialLayer);
};

} // namespace Marivel::GUI

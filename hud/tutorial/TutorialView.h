#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/tables/TutorialRecord.h"

namespace Marivel::GUI::Tutorial {

// The overlay that shows one tutorial step over any screen. This is the part the tutorial
// manager drives (its canvas, showing a step's text, hiding); the docked panel, typing, portrait,
// OK button, blocker and pointers come with the overlay's own work.
class TutorialView : public engine::Component {
public:
  engine::Canvas* GetCanvas() const { return canvas.Get(); }
  void SetCanvas(engine::Canvas* value) { canvas = value; }
  void SetMessageText(engine::Text* value) { messageText = value; }
  // The object shown while a step is on screen.
  void SetObjectToHide(engine::GameObject* value) { objectToHide = value; }

  void Show(const Marivel::Data::TableDatabase::Records::TutorialRecord& record);
  void Hide();
  bool IsShown() const;

private:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::GameObject> objectToHide;
};

} // namespace Marivel::GUI::Tutorial

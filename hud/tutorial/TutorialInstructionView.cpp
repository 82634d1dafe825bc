/*
 * Shows the hint line by storing the instruction, setting its localized text and switching the
 * registered icons by marker family and type.
 */
#include "hud/tutorial/TutorialInstructionView.h"

#include "foundation/localization/LocalizationManager.h"

namespace Marivel::GUI {

void TutorialInstructionView::SetIcon(QTEType qteType, EventTypes eventType, engine::GameObject* icon) {
  // Registering the same pair again replaces its icon.
  icons[{qteType, eventType}] = icon;
}

void TutorialInstructionView::Show(const InstructionModel& model) {
  target = model;
  gameObject()->SetActive(true);
  if (engine::Text* label = instructionHintText.Get()) {
    // A message that is no key shows as it stands.
    label->SetText(Localization::LocalizationManager::GetLocalizedString(model.InstructionMessage));
  }
  for (auto& [kind, icon] : icons) {
    if (engine::GameObject* object = icon.Get()) {
      // Each icon is set on or off, so the previous hint's icon disappears.
      object->SetActive(kind.first == model.QTEType && kind.second == model.EventType);
    }
  }
}

void TutorialInstructionView::Hide() { gameObject()->SetActive(false); }

} // namespace Marivel::GUI

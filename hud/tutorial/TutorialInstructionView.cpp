#include "hud/tutorial/TutorialInstructionView.h"

#include "foundation/localization/LocalizationManager.h"

namespace Marivel::GUI {

void TutorialInstructionView::SetIcon(QTEType qteType, EventTypes eventType, engine::GameObject* icon) {
  icons[{qteType, eventType}] = icon;
}

void TutorialInstructionView::Show(QTEType qteType, EventTypes eventType, const std::string& text) {
  gameObject()->SetActive(true);
  if (engine::Text* label = instructionHintText.Get()) {
    // A message that is no key shows as it stands.
    label->SetText(Localization::LocalizationManager::GetLocalizedString(text));
  }
  for (auto& [kind, icon] : icons) {
    if (engine::GameObject* object = icon.Get()) {
      object->SetActive(kind.first == qteType && kind.second == eventType);
    }
  }
}

void TutorialInstructionView::Hide() { gameObject()->SetActive(false); }

} // namespace Marivel::GUI

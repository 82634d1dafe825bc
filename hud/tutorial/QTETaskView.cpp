/*
 * Activates the task counter, fills its localized message with progress and goal, and hides it
 * again.
 */
#include "hud/tutorial/QTETaskView.h"

#include "engine/core/GameObject.h"
#include "foundation/localization/LocalizationManager.h"

namespace Marivel::GUI {

void QTETaskView::Show(int progress, int goal) {
  gameObject()->SetActive(true);
  // Without a label the counter is still activated.
  if (engine::Text* text = completeQuestsText.Get()) {
    text->SetText(Localization::LocalizationManager::GetFormatLocalizedString(MESSAGE_KEY, {progress, goal}));
  }
}

void QTETaskView::Hide() { gameObject()->SetActive(false); }

} // namespace Marivel::GUI

#include "hud/tutorial/TutorialView.h"

#include "foundation/localization/LocalizationManager.h"

namespace Marivel::GUI::Tutorial {

void TutorialView::Show(const Marivel::Data::TableDatabase::Records::TutorialRecord& record) {
  if (engine::Text* label = messageText.Get()) {
    label->SetText(Localization::LocalizationManager::GetLocalizedString(record.Message()));
  }
  if (engine::GameObject* content = objectToHide.Get()) {
    content->SetActive(true);
  }
}

void TutorialView::Hide() {
  if (engine::GameObject* content = objectToHide.Get()) {
    content->SetActive(false);
  }
}

bool TutorialView::IsShown() const {
  const engine::GameObject* content = objectToHide.Get();
  return content != nullptr && content->ActiveSelf();
}

} // namespace Marivel::GUI::Tutorial

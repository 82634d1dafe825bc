/*
 * Rewords the labels of the experience bar; the polling and the fill stay with the base class,
 * whose Refresh calls both methods.
 */
#include "character_menu/experience/TrainExperienceBar.h"

#include "foundation/localization/LocalizationManager.h"

namespace Marivel::GUI {

void TrainExperienceBar::SetLevelsTexts() {
  // The base call fills the next-level label; it must come first, since it also writes the
  // current-level label replaced below.
  ExperienceBar::SetLevelsTexts();
  if (engine::Text* label = currentLevelText.Get(); label != nullptr && target != nullptr) {
    label->SetText(Fill("{0}/{1}", target->Level, target->GetMaxPossibleLevel()));
  }
}

void TrainExperienceBar::SetExperienceText() {
  engine::Text* label = experienceValueText.Get();
  if (label == nullptr || target == nullptr) {
    return;
  }
  if (!HasRow(target->Level + 1)) {
    label->SetText("0");
    return;
  }
  label->SetText(Localization::LocalizationManager::GetFormatLocalizedString(
      "TRAIN_EXPERIENCE_BAR_NEXT_LEVEL", {target->GetRequiredExperienceForLevel(target->Level + 1)}));
}

} // namespace Marivel::GUI

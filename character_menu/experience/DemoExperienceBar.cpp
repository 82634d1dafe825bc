/*
 * Previews a planned upgrade: each change event of the shown plan recomputes the gain, the
 * experience still missing and the fill, and writes them to whichever widgets are set. One
 * connection field follows the plan and is reset on each Show, on Hide and on destruction.
 */
#include "character_menu/experience/DemoExperienceBar.h"

#include "foundation/localization/LocalizationManager.h"

#include <algorithm>

namespace Marivel::GUI {

void DemoExperienceBar::Awake() {
  BaseTargetViewer::Awake();
  max = Localization::LocalizationManager::GetLocalizedString("GENERAL_MAX");
}

void DemoExperienceBar::Show(const std::shared_ptr<DemoExperienceBarModel>& model) {
  BaseTargetViewer::Show(model);
  changedConnection = {};
  if (model == nullptr) {
    return;
  }
  changedConnection = model->OnChangedEvent.Connect([this] { RefreshSlider(); });
  RefreshSlider();
}

void DemoExperienceBar::Hide() {
  changedConnection = {};
  BaseTargetViewer::Hide();
}

void DemoExperienceBar::OnDestroy() {
  changedConnection = {};
  BaseTargetViewer::OnDestroy();
}

void DemoExperienceBar::RefreshSlider() {
  if (target == nullptr || target->ExperienceModel == nullptr) {
    return;
  }
  const DemoExperienceBarModel& plan = *target;
  const BaseExperienceModel& model = *plan.ExperienceModel;
  const int top = model.GetRequiredExperienceForLevel(model.GetMaxPossibleLevel());
  int remaining = 0;
  // Starting at the top makes the label read as the maximum when the model already has the target
  // level or the target has no required experience.
  int reached = top;
  float fill = 1.0f;
  std::string gained = "0";
  if (model.Level != plan.TargetLevel) {
    const int g = std::min(plan.GainedExperience, top);
    gained = std::to_string(g);
    const int required = model.GetRequiredExperienceForLevel(plan.TargetLevel);
    if (required >= 0) {
      reached = model.Experience + g;
      remaining = required - reached;
      // The fill counts from the start of the level reached, not of the present one. With 120
      // experience, a gain of 80 and a target at 500, reached is 200; if that level starts at 150,
      // the fill is 50/350 and 300 remain.
      const int from = model.GetRequiredExperienceForLevel(model.GetLevelByExperience(reached));
      // Landing exactly on a level's threshold gives a full bar; the second test prevents a
      // division by zero.
      fill = reached == from || required == from
                 ? 1.0f
                 : static_cast<float>(reached - from) / static_cast<float>(required - from);
    }
  }
  if (engine::Text* label = gainedText.Get()) {
    label->SetText(gained);
  }
  if (engine::Slider* bar = slider.Get()) {
    // Past a qualification's cap the ratio turns negative: the 0..1 slider shows it empty.
    bar->SetValueWithoutNotify(std::clamp(fill, 0.0f, 1.0f));
  }
  if (engine::Text* label = targetText.Get()) {
    label->SetText(reached < top ? std::to_string(remaining) : max);
  }
}

} // namespace Marivel::GUI

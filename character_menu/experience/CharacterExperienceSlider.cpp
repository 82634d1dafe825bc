/*
 * Lets the player pick a target level. Slider moves and the plus and minus buttons end in
 * SetSelectedLevel followed by OnSelectedLevelChangedEvent, while changes that come from Show or
 * from the model's level update the widgets without that event. Show attaches the listeners, and
 * RemoveHandlers takes them off again on the next Show, on Hide and on destruction.
 */
#include "character_menu/experience/CharacterExperienceSlider.h"

#include <cmath>
#include <string>

namespace Marivel::GUI {

void CharacterExperienceSlider::Show(const std::shared_ptr<BaseExperienceModel>& model) {
  BaseTargetViewer::Show(model);
  // This runs before the null check, so showing null leaves no handler behind and showing a second
  // model does not stack a second set.
  RemoveHandlers();
  if (model == nullptr) {
    return;
  }
  // A negative next-level experience means there is no further level. At level 5 with a next level
  // the pick starts at 6; at the top it stays on the current level. It must be set before
  // RefreshSliderSettings, which uses it as the slider's minimum.
  SetSelectedLevel(model->GetNextLevelExperience() >= 0 ? model->Level + 1 : model->Level);
  RefreshSliderSettings();
  if (engine::Button* plus = plusButton.Get()) {
    plusListener = plus->OnClick().AddListener([this] { OnPlus(); });
  }
  if (engine::Button* minus = minusButton.Get()) {
    minusListener = minus->OnClick().AddListener([this] { OnMinus(); });
  }
  levelConnection = model->OnLevelChangedEvent.Connect([this](int) { OnLevelChanged(); });
  if (engine::Slider* bar = slider.Get()) {
    sliderListener = bar->OnValueChanged().AddListener([this](float value) { OnSliderMoved(value); });
  }
}

void CharacterExperienceSlider::Hide() {
  RemoveHandlers();
  BaseTargetViewer::Hide();
}

void CharacterExperienceSlider::OnDestroy() {
  RemoveHandlers();
  BaseTargetViewer::OnDestroy();
}

void CharacterExperienceSlider::RemoveHandlers() {
  // A negative id means nothing is attached. Removing by id leaves listeners that others put on
  // the same widget.
  if (engine::Button* plus = plusButton.Get(); plus != nullptr && plusListener >= 0) {
    plus->OnClick().RemoveListener(plusListener);
  }
  if (engine::Button* minus = minusButton.Get(); minus != nullptr && minusListener >= 0) {
    minus->OnClick().RemoveListener(minusListener);
  }
  if (engine::Slider* bar = slider.Get(); bar != nullptr && sliderListener >= 0) {
    bar->OnValueChanged().RemoveListener(sliderListener);
  }
  plusListener = minusListener = sliderListener = -1;
  levelConnection = {};
}

void CharacterExperienceSlider::RefreshSliderSettings() {
  if (target == nullptr) {
    return;
  }
  maxPossibleLevel = target->GetMaxPossibleLevel();
  // The slider re-clamps its value to a new range and reports it; that is no choice of the player's.
  refreshing = true;
  if (engine::Slider* bar = slider.Get()) {
    bar->SetWholeNumbers(true);
    // The selection at the time of the call becomes the lower bound: called with 8 selected, the
    // slider can no longer go below 8.
    bar->SetMinValue(static_cast<float>(SelectedLevel));
    bar->SetMaxValue(static_cast<float>(maxPossibleLevel));
    bar->SetValueWithoutNotify(static_cast<float>(SelectedLevel));
  }
  refreshing = false;
  if (engine::Text* label = currentLevelText.Get()) {
    label->SetText(std::to_string(SelectedLevel));
  }
  if (engine::Text* label = maxLevelText.Get()) {
    label->SetText(std::to_string(maxPossibleLevel));
  }
}

void CharacterExperienceSlider::SetSelectedLevel(int level) {
  SelectedLevel = level;
  if (engine::Text* label = selectedLevelText.Get()) {
    label->SetText(std::to_string(level));
  }
}

void CharacterExperienceSlider::OnSliderMoved(float value) {
  if (refreshing) {
    return;
  }
  // Rounding to the nearest keeps a value such as 6.9999 at 7, where a plain cast would give 6.
  SetSelectedLevel(static_cast<int>(std::lround(value)));
  OnSelectedLevelChangedEvent.Invoke();
}

void CharacterExperienceSlider::OnPlus() {
  if (SelectedLevel + 1 > maxPossibleLevel) {
    return;
  }
  SetSelectedLevel(SelectedLevel + 1);
  if (engine::Slider* bar = slider.Get()) {
    // Moved without notification, because OnSliderMoved would otherwise raise the event a second
    // time for one click.
    bar->SetValueWithoutNotify(static_cast<float>(SelectedLevel));
  }
  OnSelectedLevelChangedEvent.Invoke();
}

void CharacterExperienceSlider::OnMinus() {
  const engine::Slider* bar = slider.Get();
  // The lower bound is read back from the slider. Without a slider it equals the selection, so
  // minus does nothing.
  const int minimum = bar != nullptr ? static_cast<int>(std::lround(bar->MinValue())) : SelectedLevel;
  if (SelectedLevel - 1 < minimum) {
    return;
  }
  SetSelectedLevel(SelectedLevel - 1);
  if (engine::Slider* moved = slider.Get()) {
    moved->SetValueWithoutNotify(static_cast<float>(SelectedLevel));
  }
  OnSelectedLevelChangedEvent.Invoke();
}

void CharacterExperienceSlider::OnLevelChanged() {
  if (target == nullptr) {
    return;
  }
  SetSelectedLevel(target->Level);
  RefreshSliderSettings();
}

} // namespace Marivel::GUI

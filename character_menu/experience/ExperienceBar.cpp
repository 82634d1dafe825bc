/*
 * Draws a level and its progress by polling. Show draws once and starts the watch, Update redraws
 * when the model's experience differs from the last drawn value, and Dispose ends the watch but
 * leaves the drawn state. Refresh computes the fill and calls two virtual text steps, which a
 * subclass can override to word the labels differently.
 */
#include "character_menu/experience/ExperienceBar.h"

#include <algorithm>

namespace Marivel::GUI {

std::string ExperienceBar::Fill(const std::string& pattern, int first, int second) {
  std::string text = pattern;
  for (const auto& [placeholder, value] :
       {std::pair{std::string("{0}"), first}, std::pair{std::string("{1}"), second}}) {
    // Replaces every occurrence and resumes behind the inserted number: "{0}/{1}" with 3 and 10
    // gives "3/10".
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
      const std::string number = std::to_string(value);
      text.replace(at, placeholder.size(), number);
      at += number.size();
    }
  }
  return text;
}

void ExperienceBar::Show(const std::shared_ptr<BaseExperienceModel>& model) {
  BaseTargetViewer::Show(model);
  watching = model != nullptr;
  if (model == nullptr) {
    return;
  }
  // Recorded before drawing, so the next Update does not draw the same value again.
  lastExperience = model->Experience;
  Refresh(model->Experience);
}

void ExperienceBar::Hide() {
  Dispose();
  BaseTargetViewer::Hide();
}

void ExperienceBar::Dispose() { watching = false; }

void ExperienceBar::Update() {
  // Only the experience is compared: a change that leaves it equal needs an explicit Refresh.
  if (!watching || target == nullptr || target->Experience == lastExperience) {
    return;
  }
  lastExperience = target->Experience;
  Refresh(lastExperience);
}

void ExperienceBar::OnDestroy() {
  Dispose();
  BaseTargetViewer::OnDestroy();
}

bool ExperienceBar::HasRow(int id) const {
  if (target == nullptr) {
    return false;
  }
  const auto rows = target->GetRecords();
  return std::any_of(rows.begin(), rows.end(), [id](const BaseLevelingUpData& row) { return row.Id == id; });
}

void ExperienceBar::Refresh(int value) {
  if (target == nullptr) {
    return;
  }
  const int start = target->GetCurrentLevelExperience();
  const int v = value - start;
  const int next = target->GetNextLevelExperience();
  // The text step reads the model's own Experience, so the value passed to Refresh affects only
  // the fill.
  SetExperienceText();
  if (next >= 0) {
    const int span = next - start;
    // Progress counts within the level: with a start of 100, a next level at 300 and a value of
    // 150, the fill is 50/200 = 0.25. An empty span gives 0 instead of a division by zero.
    fill = span <= 0 ? 0.0f : std::clamp(static_cast<float>(v) / static_cast<float>(span), 0.0f, 1.0f);
  } else {
    // The last level: a full bar.
    fill = v < 0 ? 0.0f : 1.0f;
  }
  if (engine::Slider* slider = experienceSlider.Get()) {
    slider->SetValueWithoutNotify(fill);
  }
  if (engine::Image* image = fillImage.Get()) {
    image->SetFillAmount(fill);
  }
  SetLevelsTexts();
}

void ExperienceBar::SetExperienceText() {
  engine::Text* label = experienceValueText.Get();
  if (label == nullptr || target == nullptr) {
    return;
  }
  const int start = target->GetCurrentLevelExperience();
  const int v = target->Experience - start;
  const int next = target->GetNextLevelExperience();
  // On the last level both numbers are the same, for example "40/40".
  label->SetText(Fill(GetExperienceStringTemplate(), v, next >= 0 ? next - start : v));
}

void ExperienceBar::SetLevelsTexts() {
  if (target == nullptr) {
    return;
  }
  if (engine::Text* label = currentLevelText.Get()) {
    label->SetText(Fill(GetLevelStringTemplate(), target->Level));
  }
  if (engine::Text* label = nextLevelText.Get()) {
    // Without a row for the next level, this label repeats the current one.
    label->SetText(Fill(GetLevelStringTemplate(), HasRow(target->Level + 1) ? target->Level + 1 : target->Level));
  }
}

} // namespace Marivel::GUI

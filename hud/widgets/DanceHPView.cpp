/*
 * Writes a fighter's dance HP to a label and a slider, then hooks the slider so that later value
 * changes recolour the two fill images. The gradients are sampled at the slider's value, so they
 * expect the same 0 to 1 range that Show computes.
 */
#include "hud/widgets/DanceHPView.h"

#include <string>

namespace Marivel::GUI {

void DanceHPView::Show(BattleStatsInfo* const& stat) {
  BaseTargetViewer::Show(stat);
  if (stat == nullptr) {
    return;
  }
  // The casts keep the fraction: 30 of 120 gives 0.25. The check for a maximum below 1 also avoids
  // dividing by zero.
  const float fill =
      stat->MaxDanceHP >= 1 ? static_cast<float>(stat->CurrentDanceHP) / static_cast<float>(stat->MaxDanceHP) : 0.0f;
  if (engine::Text* text = progressText.Get()) {
    text->SetText(std::to_string(stat->CurrentDanceHP) + "/" + std::to_string(stat->MaxDanceHP));
  }
  engine::Slider* slider = progressBarSlider.Get();
  if (slider == nullptr) {
    return;
  }
  slider->SetValue(fill);
  // Only from the next change on do the colours follow the bar.
  slider->OnValueChanged().RemoveAllListeners();
  engine::Ref<DanceHPView> self(this);
  slider->OnValueChanged().AddListener([self](float value) {
    if (DanceHPView* view = self.Get()) {
      view->OnSliderValueChanged(value);
    }
  });
}

void DanceHPView::OnSliderValueChanged(float value) {
  if (engine::Image* top = topFillImage.Get()) {
    top->SetColor(topFillGradient.Evaluate(value));
  }
  if (engine::Image* bottom = bottomFillImage.Get()) {
    bottom->SetColor(bottomFillGradient.Evaluate(value));
  }
}

} // namespace Marivel::GUI

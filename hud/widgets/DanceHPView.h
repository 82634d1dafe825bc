#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

namespace Marivel::GUI {

// The dance HP bar of the local player: "current/max" and a slider whose two fill images take
// their colours from gradients as the bar changes. A maximum below 1 shows an empty bar.
class DanceHPView : public Common::GUI::BaseTargetViewer<BattleStatsInfo*> {
public:
  void SetProgressText(engine::Text* value) { progressText = value; }
  void SetProgressBarSlider(engine::Slider* value) { progressBarSlider = value; }
  void SetFillImages(engine::Image* top, engine::Image* bottom) {
    topFillImage = top;
    bottomFillImage = bottom;
  }
  void SetGradients(engine::Gradient top, engine::Gradient bottom) {
    topFillGradient = std::move(top);
    bottomFillGradient = std::move(bottom);
  }

  void Show(BattleStatsInfo* const& stat) override;
  void OnSliderValueChanged(float value);

private:
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Slider> progressBarSlider;
  engine::Ref<engine::Image> topFillImage;
  engine::Ref<engine::Image> bottomFillImage;
  engine::Gradient topFillGradient;
  engine::Gradient bottomFillGradient;
};

} // namespace Marivel::GUI

#pragma once

#include "battle/combo/EventComboViewData.h"
#include "battle/effects/EffectHolder.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <vector>

namespace Marivel::GUI {

// The HUD's combo counter, shown through the displayer with the local player's combo. A stage
// effect level starts once per combo, the first time it is reached; hiding the counter ends the
// combo's effects and plays the resting one.
class EventComboView : public Common::GUI::BaseTargetViewer<EventComboViewData> {
public:
  void SetGfx(engine::CanvasGroup* value) { gfx = value; }
  void SetComboCountText(engine::Text* value) { comboCountText = value; }
  void SetLowerDigit(engine::Text* value) { lowerDigit = value; }
  void SetFadeInDuration(float value) { fadeInDuration = value; }

  void Show(const EventComboViewData& data) override;
  // Fades out and stays active.
  void Hide() override;

protected:
  void OnDestroy() override;

private:
  void StartEffect(int particlesIndex);

  engine::Ref<engine::CanvasGroup> gfx;
  engine::Ref<engine::Text> comboCountText;
  engine::Ref<engine::Text> lowerDigit;
  float fadeInDuration = 0.3f;
  std::vector<engine::Ref<EffectHolder>> usedEffects;
};

} // namespace Marivel::GUI

#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "platform/tween/Tween.h"

#include <array>
#include <vector>

namespace Marivel::GUI {

// The accuracy block of the result screen: the maximum combo and the count of each rating.
class AccuracyResultsView : public engine::Component {
public:
  void Show(const BattleStatsInfo& stats);
  // Empties the six texts and returns their count-ups from 0 over `duration` (miss, bad, good,
  // great, perfect, maximum combo), to the values of the last Show; the caller plays them.
  std::vector<platform::tween::TweenPtr> AnimateValues(float duration);
  void SetTexts(engine::Text* maxCombo, engine::Text* miss, engine::Text* bad, engine::Text* good, engine::Text* great,
                engine::Text* perfect);

private:
  engine::Ref<engine::Text> maxComboText;
  engine::Ref<engine::Text> missAmountText;
  engine::Ref<engine::Text> badAmountText;
  engine::Ref<engine::Text> goodAmountText;
  engine::Ref<engine::Text> greatAmountText;
  engine::Ref<engine::Text> perfectAmountText;
  // The counts of the last Show: miss, bad, good, great, perfect, maximum combo.
  std::array<int, 6> shown{};
};

} // namespace Marivel::GUI

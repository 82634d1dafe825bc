#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Marivel::GUI {

// The accuracy block of the result screen: the maximum combo and the count of each rating.
class AccuracyResultsView : public engine::Component {
public:
  void Show(const BattleStatsInfo& stats);
  void SetTexts(engine::Text* maxCombo, engine::Text* miss, engine::Text* bad, engine::Text* good, engine::Text* great,
                engine::Text* perfect);

private:
  engine::Ref<engine::Text> maxComboText;
  engine::Ref<engine::Text> missAmountText;
  engine::Ref<engine::Text> badAmountText;
  engine::Ref<engine::Text> goodAmountText;
  engine::Ref<engine::Text> greatAmountText;
  engine::Ref<engine::Text> perfectAmountText;
};

} // namespace Marivel::GUI

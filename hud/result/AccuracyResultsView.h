#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "platform/tween/Tweener.h"

#include <vector>

namespace Marivel::GUI {

// The accuracy block of the result screen: the maximum combo and the count of each rating.
class AccuracyResultsView : public engine::Component {
public:
  void Show(const BattleStatsInfo& stats);
  // Empties the six texts and answers their count-ups from 0 over `duration`, in the order miss,
  // bad, good, great, perfect, maximum combo, to the values last shown; they wait for the caller
  // to play them.
  std::vector<platform::tween::TweenerPtr<float>> AnimateValues(float duration);
  void SetTexts(engine::Text* maxCombo, engine::Text* miss, engine::Text* bad, engine::Text* good, engine::Text* great,
                engine::Text* perfect);

private:
  struct Shown {
    int maxCombo = 0;
    int misses = 0;
    int bads = 0;
    int goods = 0;
    int greats = 0;
    int perfects = 0;
  };
  Shown shown;
  engine::Ref<engine::Text> maxComboText;
  engine::Ref<engine::Text> missAmountText;
  engine::Ref<engine::Text> badAmountText;
  engine::Ref<engine::Text> goodAmountText;
  engine::Ref<engine::Text> greatAmountText;
  engine::Ref<engine::Text> perfectAmountText;
};

} // namespace Marivel::GUI

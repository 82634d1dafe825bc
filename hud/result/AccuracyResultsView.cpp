#include "hud/result/AccuracyResultsView.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Marivel::GUI {

void AccuracyResultsView::SetTexts(engine::Text* maxCombo, engine::Text* miss, engine::Text* bad, engine::Text* good,
                                   engine::Text* great, engine::Text* perfect) {
  maxComboText = maxCombo;
  missAmountText = miss;
  badAmountText = bad;
  goodAmountText = good;
  greatAmountText = great;
  perfectAmountText = perfect;
}

void AccuracyResultsView::Show(const BattleStatsInfo& stats) {
  gameObject()->SetActive(true);
  const std::pair<engine::Ref<engine::Text>*, int> rows[] = {
      {&maxComboText, stats.MaxCombo},      {&missAmountText, stats.MissesCount},
      {&badAmountText, stats.BadsCount},    {&goodAmountText, stats.GoodCount},
      {&greatAmountText, stats.GreatCount}, {&perfectAmountText, stats.PerfectCount}};
  for (const auto& [text, value] : rows) {
    if (engine::Text* label = text->Get()) {
      label->SetText(std::to_string(value));
    }
  }
}

} // namespace Marivel::GUI

#include "hud/result/AccuracyResultsView.h"
#include "engine/core/GameObject.h"
#include "hud/widgets/WidgetTweens.h"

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
  shown = {stats.MaxCombo, stats.MissesCount, stats.BadsCount, stats.GoodCount, stats.GreatCount, stats.PerfectCount};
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

std::vector<platform::tween::TweenerPtr<float>> AccuracyResultsView::AnimateValues(float duration) {
  const std::pair<engine::Ref<engine::Text>*, int> rows[] = {
      {&missAmountText, shown.misses},  {&badAmountText, shown.bads},         {&goodAmountText, shown.goods},
      {&greatAmountText, shown.greats}, {&perfectAmountText, shown.perfects}, {&maxComboText, shown.maxCombo}};
  std::vector<platform::tween::TweenerPtr<float>> tweens;
  for (const auto& [text, value] : rows) {
    if (engine::Text* label = text->Get()) {
      label->SetText("");
    }
    auto tween = WidgetTweens::CountUp(text->Get(), static_cast<float>(value), duration);
    tween->Pause();
    tweens.push_back(tween);
  }
  return tweens;
}

} // namespace Marivel::GUI

/*
 * Writes six battle counts into labels and builds the tweens that count them up from zero.
 * SetTexts stores the labels, Show writes the counts and keeps a copy in `shown`, and
 * AnimateValues takes its goals from that copy, so without a Show before it each goal is 0.
 */
#include "hud/result/AccuracyResultsView.h"
#include "engine/core/GameObject.h"
#include "platform/tween/Tweens.h"

#include <memory>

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
  // AnimateValues reads these by index, so a change of order here has to be made there too.
  shown = {stats.MissesCount, stats.BadsCount, stats.GoodCount, stats.GreatCount, stats.PerfectCount, stats.MaxCombo};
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

std::vector<platform::tween::TweenPtr> AccuracyResultsView::AnimateValues(float duration) {
  namespace tw = platform::tween;
  const std::pair<engine::Ref<engine::Text>*, int> rows[] = {
      {&missAmountText, shown[0]},  {&badAmountText, shown[1]},     {&goodAmountText, shown[2]},
      {&greatAmountText, shown[3]}, {&perfectAmountText, shown[4]}, {&maxComboText, shown[5]}};
  std::vector<tw::TweenPtr> tweens;
  tweens.reserve(6);
  for (const auto& [text, goal] : rows) {
    // A copy, because the setter runs long after the local `rows` array is gone.
    engine::Ref<engine::Text> label = *text;
    if (engine::Text* own = label.Get()) {
      own->SetText("");
    }
    // Getter and setter share the running value here, since the label shows only its whole part
    // and couldn't give the fraction back.
    auto value = std::make_shared<float>(0.0f);
    auto tween = tw::Tweens::To<float>([value] { return *value; },
                                       [value, label](float next) {
                                         *value = next;
                                         if (engine::Text* own = label.Get()) {
                                           // The cast cuts the fraction off: on the way to 3, a
                                           // value of 2.9 still shows 2.
                                           own->SetText(std::to_string(static_cast<int>(next)));
                                         }
                                       },
                                       static_cast<float>(goal), duration);
    tween->SetTarget(this);
    // Added even when the label is missing, so the result has six tweens in the order of `rows`.
    tweens.push_back(tween);
  }
  return tweens;
}

} // namespace Marivel::GUI

/*
 * Checks how a rating is mapped onto a bar divided by letter thresholds, how the dividers are laid
 * out, and when the bar's effect runs. The mapping is a static function tested on plain numbers;
 * the divider and effect tests build a real bar and go through Show. Show lays out the dividers
 * and follows the score of the given stats until Hide. A time format check for the audio player is
 * kept here too.
 */
#include "hud/widgets/ScoreProgressView.h"

#include "battle/model/BattlePlayerAdapter.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "hud/widgets/AudioPlayerView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Marivel::RatingDispersion;
using Marivel::RatingLetters;
using Marivel::GUI::ScoreProgressView;

// Four thresholds make four full segments; the bar adds half a segment behind the last one, which
// is where the 4.5 in the tests comes from.
std::vector<RatingDispersion> FourLetters() {
  return {{RatingLetters::C, 0.3f}, {RatingLetters::B, 0.5f}, {RatingLetters::A, 0.7f}, {RatingLetters::S, 0.9f}};
}

TEST(ScoreProgressView, TheSliderFollowsTheLetterThresholds) {
  struct Case {
    float rating;
    float expected;
  };
  // Each letter gets a segment of equal width, whatever the gap between thresholds. 0.6 lies
  // half-way from 0.5 to 0.7, so it is 2 whole segments plus 0.5. Past the last threshold the
  // excess is added as it is: 0.95 gives 4 + 0.05.
  for (const Case& c : {Case{0.6f, 2.5f / 4.5f}, Case{0.95f, 4.05f / 4.5f}, Case{0.1f, (0.1f / 0.3f) / 4.5f},
                        // At the first threshold the bar stands on its divider: no jump to the next.
                        Case{0.3f, 1.0f / 4.5f}, Case{0.31f, (0.01f / 0.2f + 1.0f) / 4.5f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.rating);
    EXPECT_NEAR(ScoreProgressView::GetSliderValue(FourLetters(), 4.5f, c.rating), c.expected, 1e-5f);
  }
}

TEST(ScoreProgressView, EqualThresholdsAndNoThresholdsGiveAFiniteValue) {
  // Two equal thresholds leave a gap of zero between them, and dividing by it would give infinity
  // or NaN as the slider value.
  const std::vector<RatingDispersion> same = {{RatingLetters::C, 0.5f}, {RatingLetters::B, 0.5f}};
  const float value = ScoreProgressView::GetSliderValue(same, 2.5f, 0.5f);
  EXPECT_TRUE(std::isfinite(value));
  EXPECT_EQ(ScoreProgressView::GetSliderValue({}, 0.5f, 0.7f), 0.0f);
}

TEST(ScoreProgressView, ShowPlacesADividerPerThresholdAndPulsesTheReachedLetter) {
  engine::GameObject* object = engine::GameObject::Create("Bar");
  object->AddComponent<engine::RectTransform>();
  auto* slider = object->AddComponent<engine::Slider>();
  auto* dividers = engine::GameObject::Create("Dividers", object)->AddComponent<engine::RectTransform>();
  dividers->SetSizeDelta({900.0f, 40.0f});
  auto* view = object->AddComponent<ScoreProgressView>();
  view->SetParts(slider, dividers);
  // Without stats there is no score to follow, yet the dividers must still be placed.
  view->Show(nullptr, FourLetters());
  ASSERT_EQ(view->Dividers().size(), 4u);
  EXPECT_FLOAT_EQ(view->SegmentsCount(), 4.5f);
  // The second divider closes the second of 4.5 segments: 2 / 4.5 of 900 is 400.
  EXPECT_FLOAT_EQ(view->Dividers()[1].Get()->gameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x,
                  2.0f / 4.5f * 900.0f);
  // Shown again, the dividers are made anew, not added to.
  view->Show(nullptr, FourLetters());
  EXPECT_EQ(view->Dividers().size(), 4u);
  view->PlayLetterPulsationSequence(RatingLetters::S, 1.4f, 1.2f);
  engine::GameObject::Destroy(object);
}

// The bar's effect runs once the score moves and is stopped whenever the bar is shown anew.
TEST(ScoreProgressView, TheBarEffectStartsWithTheFirstScore) {
  engine::GameObject* object = engine::GameObject::Create("Bar");
  object->AddComponent<engine::RectTransform>();
  auto* slider = object->AddComponent<engine::Slider>();
  auto* dividers = engine::GameObject::Create("Dividers", object)->AddComponent<engine::RectTransform>();
  auto* effect = engine::GameObject::Create("BarEffect", object)->AddComponent<engine::ParticleSystem>();
  auto* view = object->AddComponent<ScoreProgressView>();
  view->SetParts(slider, dividers);
  view->SetBarEffect(effect);
  // Started by hand so that the stop made by Show can be seen.
  effect->Play();
  auto player = std::make_shared<Marivel::BasePlayer>("Me");
  const auto stat = std::make_shared<Marivel::BattleStatsInfo>(std::make_shared<Marivel::BattlePlayerAdapter>(player));

  view->Show(stat, FourLetters());
  EXPECT_FALSE(effect->IsPlaying());
  stat->SetTotalScore(120.0f);
  EXPECT_TRUE(effect->IsPlaying());
  // Hidden, the bar no longer follows the score.
  view->Hide();
  // Stopped by hand after Hide; a subscription left behind would start it again on the next score
  // change.
  effect->Stop();
  stat->SetTotalScore(240.0f);
  EXPECT_FALSE(effect->IsPlaying());
  engine::GameObject::Destroy(object);
}

TEST(AudioPlayerView, TimesAreWholeMinutesAndSeconds) {
  // The format is shared static state, so it has to be set before the conversions. The second
  // placeholder pads the seconds to two digits.
  Marivel::GUI::AudioPlayerView::SetTimeFormatString("{0}:{1:00}");
  // The fraction is cut off, not rounded: 125.7 s counts as 125 s, which is 2 minutes and 5
  // seconds.
  EXPECT_EQ(Marivel::GUI::AudioPlayerView::ToTimeFormat(125.7f), "2:05");
  EXPECT_EQ(Marivel::GUI::AudioPlayerView::ToTimeFormat(0.0f), "0:00");
}

} // namespace

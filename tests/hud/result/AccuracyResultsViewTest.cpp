/*
 * Checks that the accuracy block shows its figures at once, and that its count-ups blank the texts
 * and then wait to be played one by one.
 */
#include "hud/result/AccuracyResultsView.h"

#include "battle/model/BattlePlayerAdapter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using Marivel::GUI::AccuracyResultsView;

// The ranking rows count the block up themselves: the count-ups wait for them, in the order miss,
// bad, good, great, perfect, maximum combo.
TEST(AccuracyResultsView, AnimatedValuesCountUpWhenTheCallerPlaysThem) {
  engine::GameObject* object = engine::GameObject::Create("Accuracy");
  auto* view = object->AddComponent<AccuracyResultsView>();
  std::vector<engine::Text*> texts;
  for (const char* name : {"MaxCombo", "Miss", "Bad", "Good", "Great", "Perfect"}) {
    texts.push_back(engine::GameObject::Create(name, object)->AddComponent<engine::Text>());
  }
  // SetTexts takes the maximum combo first, while the tweens have it last, so texts[0] belongs to
  // tweens[5] and texts[5], the perfect count, to tweens[4].
  view->SetTexts(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
  auto player = std::make_shared<Marivel::BasePlayer>("Me");
  Marivel::BattleStatsInfo stats(std::make_shared<Marivel::BattlePlayerAdapter>(player));
  stats.MaxCombo = 60;
  stats.MissesCount = 1;
  stats.BadsCount = 2;
  stats.GoodCount = 3;
  stats.GreatCount = 40;
  stats.PerfectCount = 50;
  view->Show(stats);
  EXPECT_EQ(texts[5]->GetText(), "50");

  auto tweens = view->AnimateValues(1.0f);
  ASSERT_EQ(tweens.size(), 6u);
  for (engine::Text* text : texts) {
    EXPECT_EQ(text->GetText(), "");
  }
  // Nothing has been played yet; a count-up that started by itself would have written a number
  // within this half second.
  engine::Engine::Advance(0.5f, 0.05f);
  EXPECT_EQ(texts[0]->GetText(), "");

  tweens[5]->Play();
  tweens[4]->Play();
  engine::Engine::Advance(1.1f, 0.05f);
  EXPECT_EQ(texts[0]->GetText(), "60");
  EXPECT_EQ(texts[5]->GetText(), "50");
  // The miss count-up was not played, so its text is still blank after the other two have
  // finished.
  EXPECT_EQ(texts[1]->GetText(), "");
  engine::GameObject::Destroy(object);
}

} // namespace

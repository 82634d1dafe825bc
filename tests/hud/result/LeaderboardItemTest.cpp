/*
 * Checks how a result row shows its statistics: it starts from zeros, counts score, combo,
 * accuracy and level up together, and ends on exact figures. The fixture builds the row from plain
 * text objects, and the tests step the engine clock to read the texts midway and at the end.
 */
#include "hud/result/LeaderboardItem.h"

#include "battle/model/BattlePlayerAdapter.h"
#include "battle/stats/BattleStats.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using Marivel::GUI::LeaderboardItem;

class LeaderboardItemTest : public testing::Test {
protected:
  void SetUp() override {
    object = engine::GameObject::Create("LeaderboardItem");
    item = object->AddComponent<LeaderboardItem>();
    LeaderboardItem::Parts parts;
    parts.ratingImage = engine::GameObject::Create("Rating", object)->AddComponent<engine::Image>();
    parts.playerName = Text("Name");
    parts.scoreText = score = Text("Score");
    parts.maxComboText = combo = Text("Combo");
    parts.accuracyText = accuracy = Text("Accuracy");
    parts.levelText = level = Text("Level");
    item->SetParts(parts);
    auto player = std::make_shared<Marivel::BasePlayer>("Lola");
    stats = std::make_shared<Marivel::BattleStatsInfo>(std::make_shared<Marivel::BattlePlayerAdapter>(player));
    // The maximum is static and accuracy is measured against it, so it is set before a row is
    // shown and put back to 0 in TearDown for later tests.
    Marivel::BattleStats::SetMaxScore(1000.0f);
  }
  void TearDown() override {
    Marivel::BattleStats::SetMaxScore(0.0f);
    engine::GameObject::Destroy(object);
  }
  engine::Text* Text(const char* name) {
    return engine::GameObject::Create(name, object)->AddComponent<engine::Text>();
  }

  engine::GameObject* object = nullptr;
  LeaderboardItem* item = nullptr;
  engine::Text* score = nullptr;
  engine::Text* combo = nullptr;
  engine::Text* accuracy = nullptr;
  engine::Text* level = nullptr;
  std::shared_ptr<Marivel::BattleStatsInfo> stats;
};

TEST_F(LeaderboardItemTest, StartsAtZeroAndCountsUpTogether) {
  stats->SetTotalScore(1234.9f);
  stats->MaxCombo = 42;
  item->Show(stats);
  EXPECT_EQ(object->FindChild("Name")->GetComponent<engine::Text>()->GetText(), "Lola");
  EXPECT_EQ(score->GetText(), "0");
  EXPECT_EQ(accuracy->GetText(), "0%");
  EXPECT_EQ(level->GetText(), "0");

  item->textAnimationTime = 2.0f;
  ASSERT_NE(item->Animate(), nullptr);
  engine::Engine::Advance(1.0f, 0.05f);
  // Read 1 s into a 2 s animation; the checks accept any value strictly between the ends, so they
  // do not depend on the easing.
  const int halfway = std::stoi(score->GetText());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1234);
  EXPECT_NE(combo->GetText(), "0");
  engine::Engine::Advance(1.1f, 0.05f);
  // 2.1 s have passed, so the count is over; 1234.9 is cut to 1234, not rounded to 1235.
  EXPECT_EQ(score->GetText(), "1234");
  // Above the predicted maximum the accuracy stops at 100.
  EXPECT_EQ(accuracy->GetText(), "100%");
  EXPECT_EQ(combo->GetText(), "42");
  EXPECT_EQ(level->GetText(), "1");
}

TEST_F(LeaderboardItemTest, TextAnimationStartsFromTheNumberShownWithoutItsAppendix) {
  accuracy->SetText("40%");
  // The count takes its start, 40, from the label itself and puts the "%" back behind the values
  // it writes.
  LeaderboardItem::PlayTextAnimation(accuracy, 80, 1.0f, "%");
  engine::Engine::Advance(0.5f, 0.05f);
  const std::string halfway = accuracy->GetText();
  ASSERT_FALSE(halfway.empty());
  EXPECT_EQ(halfway.back(), '%');
  // stoi stops at the "%", so the number can be compared without cutting the text.
  EXPECT_GE(std::stoi(halfway), 40);
  EXPECT_LT(std::stoi(halfway), 80);
  engine::Engine::Advance(0.6f, 0.05f);
  EXPECT_EQ(accuracy->GetText(), "80%");
  // Nothing shown yet: no statistics to count.
  engine::GameObject* other = engine::GameObject::Create("Empty");
  EXPECT_EQ(other->AddComponent<LeaderboardItem>()->Animate(), nullptr);
  engine::GameObject::Destroy(other);
}

} // namespace

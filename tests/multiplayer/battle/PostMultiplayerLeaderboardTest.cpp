/*
 * Checks the ranking shown after a match without playing one. Stats turns pairs of name and score
 * into dancers and their totals, Show lays out one row per dancer with the best first, and the
 * tests read the texts, widths and active states of the rows. Texts that count up stay empty until
 * engine time advances, so tests that read them tick the engine first.
 */
#include "multiplayer/battle/PostMultiplayerLeaderboard.h"

#include "battle/model/BattlePlayerAdapter.h"
#include "engine/core/Engine.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "tests/multiplayer/battle/MatchFakes.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Multiplayer::PostMultiplayerLeaderboard;

class RankingView : public ::testing::Test {
protected:
  void SetUp() override {
    Localization::LocalizationManager::SetLocalizationFileData("POST_MULTIPLAYER_LEADERBOARD_LEVEL\tLv. {0}\n");
    // Instantiate finds the view by its template path, so the templates have to be registered
    // before it.
    PostMultiplayerLeaderboard::RegisterTemplates(nullptr);
    view = engine::TemplateRegistry::Instantiate<PostMultiplayerLeaderboard>("Multiplayer/PostMultiplayerLeaderboard");
    ASSERT_NE(view, nullptr);
  }
  // Dancers in battle order with the given totals.
  std::shared_ptr<BattleStats> Stats(const std::vector<std::pair<std::string, float>>& dancers) {
    std::vector<std::shared_ptr<const IBattlePlayer>> players;
    for (const auto& [name, score] : dancers) {
      // The name decides the kind of dancer: Bot7 begins with Bot and becomes a TestBot, while
      // Local and Rival become plain players. The name also serves as the player id.
      std::shared_ptr<BasePlayer> player = name.rfind("Bot", 0) == 0 ? std::make_shared<MatchTesting::TestBot>(name)
                                                                     : std::make_shared<BasePlayer>(name);
      player->SetPlayerId(name);
      // Each dancer is at level 7, which the localized pattern turns into "Lv. 7".
      player->ExperienceModel = std::make_shared<PlayerExperienceModel>(7, 0);
      players.push_back(std::make_shared<BattlePlayerAdapter>(player));
    }
    auto stats = std::make_shared<BattleStats>(Data::StageMusicInfo{}, players);
    for (std::size_t i = 0; i < dancers.size(); ++i) {
      // The entries follow the order of the players passed in, so the same index finds the
      // dancer's score.
      stats->Stats[i]->SetTotalScore(dancers[i].second);
    }
    return stats;
  }

  PostMultiplayerLeaderboard* view = nullptr;
};

TEST_F(RankingView, RowsBestFirst) {
  // Local and Bot7 tie at 200 and must keep their battle order behind Rival.
  auto stats = Stats({{"Local", 200.0f}, {"Rival", 900.0f}, {"Bot7", 200.0f}});
  // Index 1 is Rival: the stats stay in battle order, and only the rows are sorted.
  stats->Stats[1]->PerfectCount = 12;
  view->Show(stats);
  const auto& rows = view->Items();
  ASSERT_EQ(rows.size(), 3u);
  const char* names[] = {"Rival", "Local", "Bot7"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->NameText()->GetText(), names[i]);
    EXPECT_EQ(rows[i]->PlaceText()->GetText(), std::to_string(i + 1));
    EXPECT_EQ(rows[i]->ScoreText()->GetText(), "");
  }
  // A bot's row reads like a human's.
  EXPECT_EQ(rows[2]->LevelText()->GetText(), "Lv. 7");
  // The first place is the widest row; the score counts up to the whole total.
  EXPECT_GT(rows[0]->gameObject()->GetComponent<engine::RectTransform>()->SizeDelta().x,
            rows[2]->gameObject()->GetComponent<engine::RectTransform>()->SizeDelta().x);
  // The accuracy block waits for the score's count-up and counts with it.
  const engine::Text* perfect =
      rows[0]->AccuracyBlock()->gameObject()->FindChild("Count0")->GetComponent<engine::Text>();
  EXPECT_EQ(perfect->GetText(), "");
  // Forty ticks of 0.05 make two seconds, enough for the score to finish counting and the accuracy
  // block to follow.
  for (int i = 0; i < 40; ++i) {
    engine::Engine::Tick(0.05f);
  }
  EXPECT_EQ(rows[0]->ScoreText()->GetText(), "900");
  EXPECT_EQ(perfect->GetText(), "12");
}

TEST_F(RankingView, DebugPanelOnlyWhenTheSettingsAskForIt) {
  auto local = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
  // The id matches the dancer called Local, which is second in the stats below, so the panel's
  // figures come from that entry.
  local->SetPlayerId("Local");
  for (const bool asked : {false, true}) {
    Application::ApplicationSettings settings;
    settings.ShowDebugInfo = asked;
    // The application object is replaced on each pass and the same view shown again, so Show has
    // to take the setting afresh. The pass with the panel on comes last, and the texts below are
    // read from it.
    Common::Container::ContainerManager::AddOrReplace<Application::ApplicationManager>(
        std::make_shared<Application::ApplicationManager>(local, settings, nullptr));
    auto stats = Stats({{"Rival", 50.0f}, {"Local", 100.0f}});
    stats->StageStageMusicInfo.Name = "Block Party";
    // One miss, one good and six perfects make eight ratings: 1/8 is 12.5% and 6/8 is 75%. The
    // good one does not count as great, which stays at 0%. Whole percentages are written without
    // decimals.
    stats->Stats[1]->MissesCount = 1;
    stats->Stats[1]->GoodCount = 1;
    stats->Stats[1]->PerfectCount = 6;
    view->Show(stats);
    EXPECT_EQ(view->DebugInfoView()->gameObject()->ActiveSelf(), asked);
  }
  EXPECT_EQ(view->DebugInfoView()->LevelText()->GetText(), "Level: 7");
  EXPECT_EQ(view->DebugInfoView()->SongText()->GetText(), "Song: Block Party");
  EXPECT_EQ(view->DebugInfoView()->MissText()->GetText(), "Miss: 12.5%");
  EXPECT_EQ(view->DebugInfoView()->GreatText()->GetText(), "Great: 0%");
  EXPECT_EQ(view->DebugInfoView()->PerfectText()->GetText(), "Perfect: 75%");
}

// The spawner hands the same rows to a second Show: each is widened from its own width once.
TEST_F(RankingView, RowsShownAgainKeepTheirWidths) {
  const auto widths = [this] {
    std::vector<float> result;
    for (const auto& row : view->Items()) {
      result.push_back(row->gameObject()->GetComponent<engine::RectTransform>()->SizeDelta().x);
    }
    return result;
  };
  view->Show(Stats({{"Local", 1.0f}, {"Rival", 2.0f}, {"Bot7", 3.0f}}));
  // Kept as a copy, because the second Show works on the same rows. With equal dancers and scores
  // each row gets the same place again, so the widths must match exactly.
  const std::vector<float> first = widths();
  view->Show(Stats({{"Local", 1.0f}, {"Rival", 2.0f}, {"Bot7", 3.0f}}));
  EXPECT_EQ(widths(), first);
}

TEST_F(RankingView, NextButtonFadeDelay) {
  struct Case {
    int rows;
    float delay;
  };
  // The cases fit a delay of 0.05 for each row above 16: 20 rows give 4 x 0.05 = 0.2 and 40 rows
  // give 24 x 0.05 = 1.2. Three rows would fall below zero and are held at 0.
  for (const Case c : {Case{3, 0.0f}, Case{20, 0.2f}, Case{40, 1.2f}}) {
    EXPECT_NEAR(view->NextButtonFadeDelay(c.rows), c.delay, 1e-5f) << c.rows;
  }
  view->Show(Stats({{"Local", 1.0f}}));
  // Even a short list starts with the button invisible; the delay governs just when the fade
  // begins.
  EXPECT_EQ(view->NextButtonGroup()->Alpha(), 0.0f);
}

TEST_F(RankingView, DetailsToggle) {
  view->Show(Stats({{"Local", 1.0f}, {"Rival", 2.0f}}));
  // Details are on by default, so the first change has to be switching them off. The toggle acts
  // on rows already shown, without another Show.
  ASSERT_TRUE(view->ShowDetailsToggle()->IsOn());
  view->ShowDetailsToggle()->SetIsOn(false);
  for (const auto& row : view->Items()) {
    EXPECT_FALSE(row->AccuracyBlock()->gameObject()->ActiveSelf());
  }
  view->ShowDetailsToggle()->SetIsOn(true);
  for (const auto& row : view->Items()) {
    EXPECT_TRUE(row->AccuracyBlock()->gameObject()->ActiveSelf());
  }
}

TEST_F(RankingView, NextClosesAtOnce) {
  int closed = 0;
  auto connection = view->OnClosedEvent.Connect([&] { ++closed; });
  view->Show(Stats({{"Local", 1.0f}, {"Rival", 2.0f}}));
  // No tick follows the click: the closed event and the hiding both happen inside it.
  view->NextButton()->OnClick().Invoke();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view->gameObject()->ActiveSelf());
  // Its listeners went with it: a second click raises nothing.
  view->NextButton()->OnClick().Invoke();
  EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace Marivel

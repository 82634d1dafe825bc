/*
 * Checks one row of the score table: the number that counts up to a new total, and the colours for
 * first place and for the local player. The row is built from its own template and its texts are
 * looked up by child name. Show takes the stats, SetupVisuals then takes the position in the
 * table, and Run moves time on in small frames so the counting can finish.
 */
#include "hud/widgets/ScoreView.h"

#include "battle/model/BattlePlayerAdapter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

namespace {

using Marivel::BattleStatsInfo;
using Marivel::GUI::ScoreView;

class ScoreViewTest : public testing::Test {
protected:
  void SetUp() override {
    // This account is the local player; a row whose player has the id "me" is the one that gets
    // the player's name colour.
    auto account = std::make_shared<Marivel::PlayerAccount>("Me");
    account->SetPlayerId("me");
    // Registered anew for each test and before the row is built, so the view finds this account
    // and not one left by an earlier test.
    Common::Container::ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(
        std::make_shared<Marivel::Application::ApplicationManager>(account, Marivel::Application::ApplicationSettings{},
                                                                   nullptr));
    engine::GameObject* root = engine::GameObject::Create("Row");
    ScoreView::BuildTemplate(*root);
    view = root->GetComponent<ScoreView>();
  }
  static std::shared_ptr<BattleStatsInfo> Stat(const std::string& id) {
    auto player = std::make_shared<Marivel::BasePlayer>("Name-" + id);
    player->SetPlayerId(id);
    return std::make_shared<BattleStatsInfo>(std::make_shared<Marivel::BattlePlayerAdapter>(player));
  }
  engine::Text* Part(const char* name) const {
    return view->gameObject()->FindChild(name)->GetComponent<engine::Text>();
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) engine::Engine::Tick(0.02f);
  }

  ScoreView* view = nullptr;
};

TEST_F(ScoreViewTest, CountsUpOnlyWhenTheScoreGrew) {
  auto stat = Stat("rival");
  // The row is given a plain pointer, so the shared pointer in the test has to outlive its use.
  BattleStatsInfo* shown = stat.get();
  view->Show(shown);
  EXPECT_EQ(Part("Score")->GetText(), "0");
  // The fraction is dropped in the text: 1234.9 is shown as 1234, not 1235.
  stat->SetTotalScore(1234.9f);
  view->Show(shown);
  Run(view->animationTime + 0.1f);
  EXPECT_EQ(Part("Score")->GetText(), "1234");
  EXPECT_FLOAT_EQ(Part("Score")->transform()->LocalScale().x, 1.0f);
  // An event that scored nothing leaves the number and the size alone.
  stat->SetTotalScore(1234.9f);
  view->Show(shown);
  // Short on purpose: a count or a size pulse started by mistake would still be under way after
  // 0.05 s.
  Run(0.05f);
  EXPECT_EQ(Part("Score")->GetText(), "1234");
  EXPECT_FLOAT_EQ(Part("Score")->transform()->LocalScale().x, 1.0f);
}

TEST_F(ScoreViewTest, FirstPlaceAndTheLocalNameTakeTheirColours) {
  // The template's colours are read before the first Show, because the same row is later reused
  // for a rival and must return to them.
  const engine::Color placeStart = Part("Place")->GetColor();
  const engine::Color nameStart = Part("Name")->GetColor();
  auto mine = Stat("me");
  BattleStatsInfo* shown = mine.get();
  view->Show(shown);
  // The position counts from 0 while the text counts from 1, so 0 reads as "1" and 2 as "3".
  view->SetupVisuals(0);
  EXPECT_EQ(Part("Place")->GetText(), "1");
  EXPECT_EQ(Part("Place")->GetColor(), view->firstPlaceColor);
  EXPECT_EQ(Part("Name")->GetColor(), view->playerNameColor);
  auto other = Stat("rival");
  shown = other.get();
  view->Show(shown);
  view->SetupVisuals(2);
  EXPECT_EQ(Part("Place")->GetText(), "3");
  EXPECT_EQ(Part("Place")->GetColor(), placeStart);
  EXPECT_EQ(Part("Name")->GetColor(), nameStart);
}

} // namespace

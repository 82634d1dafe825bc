/*
 * Checks how a score becomes a position and a letter on the projection bar, first through the
 * static calculations and then through a built view. The calculations need only a list of
 * thresholds, while the view needs an account, a content root and a level in the database before
 * Show is called.
 */
#include "character_menu/team/ScoreProjectionView.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationConstants.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Marivel {
namespace {

std::vector<RatingDispersion> Thresholds() {
  return {{RatingLetters::C, 0.3f}, {RatingLetters::B, 0.5f}, {RatingLetters::A, 0.7f}, {RatingLetters::S, 0.9f}};
}

TEST(ScoreProjection, ValuesSitOnTheDividersAndRiseBetweenThem) {
  const struct {
    float r;
    float value;
    RatingLetters current;
  } cases[] = {{0.15f, 0.111f, RatingLetters::C}, {0.3f, 0.222f, RatingLetters::C}, {0.4f, 0.333f, RatingLetters::C},
               {0.45f, 0.389f, RatingLetters::C}, {0.55f, 0.5f, RatingLetters::B},  {0.9f, 0.889f, RatingLetters::S},
               {1.4f, 1.0f, RatingLetters::S}};
  for (const auto& c : cases) {
    const auto projection = ScoreProjectionView::Project(Thresholds(), c.r, 0.5f);
    // The value is capped at 1 here before comparing, so Project itself may return more for a
    // ratio like 1.4.
    EXPECT_NEAR(std::min(projection.value, 1.0f), c.value, 0.001f) << c.r;
    EXPECT_EQ(projection.currentLetter, c.current) << c.r;
  }
}

TEST(ScoreProjection, OrderingDropsDuplicatesAndAnEmptyLevelProjectsNothing) {
  const auto ordered = ScoreProjectionView::OrderedDispersions(
      {{RatingLetters::S, 0.9f}, {RatingLetters::C, 0.3f}, {RatingLetters::C, 0.3f}, {RatingLetters::B, 0.5f}});
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_EQ(ordered.front().Letter(), RatingLetters::C);
  EXPECT_EQ(ordered.back().Letter(), RatingLetters::S);
  // A best score of 0 (no scorable marker) gives an empty bar, not a division by zero.
  EXPECT_EQ(ScoreProjectionView::Ratio(0.0f, 0.0f, 0.7f), 0.0f);
  // 150 / 100 * 0.7 = 1.05: the first argument is the divisor, and the result is not cut at 1.
  EXPECT_NEAR(ScoreProjectionView::Ratio(100.0f, 150.0f, 0.7f), 1.05f, 1e-5f);
}

TEST(ScoreProjection, AQTEFileThatCannotBeLoadedEndsTheBarInsteadOfWaiting) {
  Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
  Application::ApplicationConstants::SetVintaroRoot(std::string("file://") + MARIVEL_SOURCE_DIR + "/content");
  auto level = std::make_shared<GameLevel>();
  level->Id = 7;
  level->QTEPath = "Levels/NoSuchFile";
  level->Dispersions = Thresholds();
  LevelsDatabase::SetLevels({level});
  engine::GameObject* root = engine::GameObject::Create("Root");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, 200.0f});
  ScoreProjectionView* view = ScoreProjectionView::Build(*root, "Bar", {0.0f, 0.0f});
  view->Show(7);
  view->RefreshProgress({});
  // The dividers come from the level's four thresholds, so they are there before the load has
  // ended.
  EXPECT_EQ(view->DividersParent()->gameObject()->ChildCount(), 4);
  // The load needs real time as well as frames, so each round sleeps 5 ms and then runs one. The
  // loop ends as soon as the view hides itself, and after 400 rounds at the latest, so a hanging
  // load fails the test instead of blocking it.
  for (int i = 0; i < 400 && view->gameObject()->ActiveSelf(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::HeadlessDriver::Frames(1);
  }
  EXPECT_FALSE(view->gameObject()->ActiveSelf());
  EXPECT_FALSE(view->EventsLoaded());
  EXPECT_EQ(view->Slider()->Value(), 0.0f);
}

} // namespace
} // namespace Marivel

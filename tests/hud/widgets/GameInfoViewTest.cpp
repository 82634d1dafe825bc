/*
 * Plays the intro shown before a battle and checks when it hands over to the battle. Show puts the
 * song panel up first, then the level panel, and at the end the view hides itself and the battle
 * start is reported through the linked battle's hook. The fixture counts those reports, so a
 * missing or repeated start shows up as a wrong number.
 */
#include "hud/widgets/GameInfoView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "tests/hud/support/LinkedBattle.h"

#include <gtest/gtest.h>

namespace {

using Marivel::GUI::GameInfoView;

class GameInfoViewTest : public testing::Test {
protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::Create("GameInfoView");
    object->AddComponent<engine::RectTransform>();
    group = object->AddComponent<engine::CanvasGroup>();
    view = object->AddComponent<GameInfoView>();
    view->SetCanvasGroup(group);
    song = engine::GameObject::Create("Song", object);
    info = engine::GameObject::Create("Info", object);
    view->SetSongInfoParent(song);
    view->SetLevelInfoParent(info);
    artist = engine::GameObject::Create("Artist", song)->AddComponent<engine::Text>();
    view->SetArtistNameText(artist);
    // Each start of the battle adds one to the counter, which is the fixture's way of seeing the
    // moment of the hand-over.
    Marivel::Testing::Linked().onBattleStarted = [this] { ++started; };
    level.StageMusicInfo.Artist = "MC Test";
    level.StageMusicInfo.Name = "Beat";
  }

  engine::CanvasGroup* group = nullptr;
  GameInfoView* view = nullptr;
  engine::GameObject* song = nullptr;
  engine::GameObject* info = nullptr;
  engine::Text* artist = nullptr;
  Marivel::GameLevel level;
  int started = 0;
};

// The dispatch reserves ShownTime for the intro, while the intro itself ends later: the battle
// clock relies on the formula, the battle proper on the real end.
TEST_F(GameInfoViewTest, IntroStartsTheBattleWhenItHasReallyEnded) {
  EXPECT_FLOAT_EQ(view->ShownTime(), 8.0f);
  view->Show(level);
  EXPECT_EQ(artist->GetText(), "MC Test");
  EXPECT_TRUE(song->ActiveSelf());
  EXPECT_FALSE(info->ActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

  engine::Engine::Advance(6.0f);
  EXPECT_FALSE(song->ActiveSelf());
  EXPECT_TRUE(info->ActiveSelf());
  // This brings the time to 10.8 s, well past the 8 s that ShownTime gives, and the battle must
  // still wait. The next 0.4 s leads to 11.2 s, so the real end lies between the two.
  engine::Engine::Advance(4.8f);
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(view->gameObject()->ActiveSelf());
  engine::Engine::Advance(0.4f);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(view->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  // Runs on for longer than the whole intro took, to show that the start is not reported a second
  // time.
  engine::Engine::Advance(12.0f);
  EXPECT_EQ(started, 1);
}

TEST_F(GameInfoViewTest, HidingAViewWithoutARunningIntroStartsNothing) {
  // Show was not called, so hiding has no intro to finish: the object goes inactive and the
  // counter stays at 0.
  view->Hide();
  engine::Engine::Advance(2.0f);
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(view->gameObject()->ActiveSelf());
}

} // namespace

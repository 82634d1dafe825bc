/*
 * Plays single-player battles frame by frame over the fakes and checks what follows the last
 * event: the dancers' reactions, the completion call to the backend, the account refreshes and the
 * score screen. The fixture scripts the hits of both dancers and records sounds and completed
 * levels from the event dispatchers. Several tests make the backend fail to follow the retry
 * paths, where an unsaved result is kept in LevelCompletion, outside any one battle. The last two
 * tests skip the playing and call the manager's methods directly for ability marks and level-end
 * tutorials.
 */
#include "battle/manager/SinglePlayerBattleManager.h"

#include "battle/manager/LevelCompletion.h"
#include "engine/core/Time.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "foundation/popups/WarningPopupView.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "tests/battle/manager/BattleTestWorld.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Common::EventsSystem::EventHolder;
using FlowTesting::BattleTestWorld;
using FlowTesting::FakeBattleBackend;
using FlowTesting::MakeEvent;

class SinglePlayerBattleTest : public ::testing::Test {
protected:
  void SetUp() override {
    w.SetUp();
    // The dance from BuildDancedLevel is expected to report 101 and 301 but not 205, so the list
    // covers both a reached and an unreached achievement.
    w.level->AdditionalRewards = {
        {101, StageDifficulty::Easy, "A"}, {205, StageDifficulty::Medium, "3"}, {301, StageDifficulty::Easy, ""}};
    GameLevelReward reward;
    reward.Id = "SC";
    reward.Amount = 15;
    // A non-empty reward list makes the battle refresh the account before the score screen; the
    // test without rewards clears it again.
    w.world.backend->rewards = {reward};
    EventHolder<SoundsPlayerEvents>::Dispatcher().AddListener<std::string>(
        SoundsPlayerEvents::SoundEffectPlay, [this](const std::string& name) { sounds.push_back(name); });
    EventHolder<GameEvents>::Dispatcher().AddListener<int, QTEType>(
        GameEvents::LevelComplete, [this](const int& id, const QTEType&) { completedLevels.push_back(id); });
  }
  void TearDown() override {
    if (w.manager != nullptr) {
      w.manager->Dispose();
    }
  }
  // Three Taps the local player hits perfectly and the bot misses.
  SinglePlayerBattleManager& BuildDancedLevel() {
    // Each list has one ratio per event, so adding a Tap below needs a further entry in both. The
    // local player ends with the letter S, whose threshold is 0.85 of the maximum score.
    w.local->ratios = {0.95f, 0.95f, 0.95f};
    w.bot->ratios = {-1.0f, -1.0f, -1.0f};
    return w.Build({MakeEvent(1, EventTypes::Tap, 2.0f), MakeEvent(2, EventTypes::Tap, 2.5f),
                    MakeEvent(3, EventTypes::Tap, 3.0f)});
  }
  // The default has to cover loading, the intro, the song and the finish sequence in one wait.
  // Waits for a step that follows soon after pass a shorter limit, so that a stalled step fails
  // early.
  bool RunUntil(const std::function<bool()>& done, float seconds = 40.0f) {
    return BattleTestWorld::RunUntil(done, seconds);
  }

  BattleTestWorld w;
  std::vector<std::string> sounds;
  std::vector<int> completedLevels;
};

TEST_F(SinglePlayerBattleTest, ADancedLevelIsCompletedAndLeadsToTheScoreScreen) {
  // Makes the success, fail, end-of-song and game-end objects whose active state is checked below.
  // The other tests leave this out, so the same flow also runs without them.
  w.world.ui->MakeEndObjects();
  BuildDancedLevel();
  ASSERT_TRUE(RunUntil([&] { return !w.world.backend->calls.empty(); }));
  // The song ended, the dancers reacted and the camera played its finish sequence first.
  EXPECT_EQ(w.local->reactions, std::vector<DanceReaction>{DanceReaction::Positive});
  EXPECT_EQ(w.bot->reactions, std::vector<DanceReaction>{DanceReaction::Negative});
  EXPECT_TRUE(w.world.ui->success->ActiveSelf());
  EXPECT_FALSE(w.world.ui->fail->ActiveSelf());
  EXPECT_EQ(w.world.camera->finishes, 1);
  EXPECT_TRUE(w.world.ui->gameFinished);

  const FakeBattleBackend::Call& call = w.world.backend->calls.front();
  EXPECT_EQ(call.levelId, 5);
  EXPECT_EQ(call.rating, RatingLetters::S);
  EXPECT_EQ(call.gameMode, GameMode::Story);
  EXPECT_EQ(call.achievements, (std::vector<int>{101, 301}));

  // With rewards the popup waits for both account refreshes.
  ASSERT_TRUE(RunUntil([&] { return w.world.refresh->pending.size() == 2; }, 1.0f));
  EXPECT_EQ(completedLevels, std::vector<int>{5});
  EXPECT_EQ(w.world.ui->scoreScreen.shows, 0);
  w.world.refresh->AnswerAll();
  EXPECT_EQ(w.world.ui->scoreScreen.shows, 1);
  ASSERT_EQ(w.world.ui->scoreScreen.shownRewards.size(), 1u);
  EXPECT_EQ(w.world.ui->postMatchLetters, std::vector<RatingLetters>{RatingLetters::S});
  EXPECT_EQ(sounds, std::vector<std::string>{"Win_applause"});
  EXPECT_TRUE(w.world.ui->endOfSong->ActiveSelf());
  EXPECT_TRUE(w.world.ui->gameEnd->ActiveSelf());
  EXPECT_FALSE(w.world.ui->success->ActiveSelf());
  EXPECT_EQ(w.world.ui->scoreProgressHidden, 1);
  EXPECT_EQ(w.world.backend->calls.size(), 1u); // once per battle
}

TEST_F(SinglePlayerBattleTest, WithoutRewardsTheResultFollowsWithoutRefreshes) {
  w.world.backend->rewards.clear();
  BuildDancedLevel();
  ASSERT_TRUE(RunUntil([&] { return w.world.ui->scoreScreen.shows == 1; }));
  // The two counters are added so that a single check covers both kinds of refresh.
  EXPECT_EQ(w.world.refresh->inventoryRefreshes + w.world.refresh->experienceRefreshes, 0);
}

TEST_F(SinglePlayerBattleTest, AFailedCompletionIsOfferedForARetryAndNotLost) {
  // With a dialog manager present the failure is shown as a warning popup and the retry waits for
  // its OK button. Without one the battle retries after a delay, as the next test shows.
  dialogtest::MakeDialogManager();
  // One scripted Fail covers the first call; the retry then succeeds. Setting `answer` instead
  // would make calls fail until it is changed.
  w.world.backend->answers = {FakeBattleBackend::Answer::Fail};
  BuildDancedLevel();
  ASSERT_TRUE(RunUntil([&] { return !w.world.backend->calls.empty(); }));
  auto dialogs = Common::Container::ContainerManager::Get<DialogManager>();
  ASSERT_TRUE(RunUntil([&] { return dialogs->GetDialog<WarningPopupView>() != nullptr; }, 1.0f));
  // The player sees the result is not saved yet and nothing goes on behind it.
  EXPECT_EQ(w.world.ui->scoreScreen.shows, 0);
  dialogs->GetDialog<WarningPopupView>()->OkButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([&] { return w.world.refresh->pending.size() == 2; }, 2.0f));
  w.world.refresh->AnswerAll();
  EXPECT_EQ(w.world.ui->scoreScreen.shows, 1);
  EXPECT_EQ(w.world.backend->calls.size(), 2u);
  EXPECT_EQ(w.world.backend->calls[1].levelId, 5);
  // The unsaved list outlives a battle, so an entry left here would be sent again by the next one
  // that is built.
  EXPECT_TRUE(LevelCompletion::Unsaved().empty());
}

TEST_F(SinglePlayerBattleTest, WithoutADialogAFailedCompletionRetriesByItself) {
  w.world.backend->answers = {FakeBattleBackend::Answer::Fail};
  BuildDancedLevel();
  ASSERT_TRUE(RunUntil([&] { return !w.world.backend->calls.empty(); }));
  // The extra second leaves room for the frame steps after the retry delay has run out.
  ASSERT_TRUE(RunUntil([&] { return w.world.backend->calls.size() == 2; }, LevelCompletion::RETRY_DELAY + 1.0f));
  ASSERT_TRUE(RunUntil([&] { return w.world.refresh->pending.size() == 2; }, 1.0f));
}

TEST_F(SinglePlayerBattleTest, AResultUnsavedWhenTheBattleEndsIsSentByTheNextBattle) {
  w.world.backend->answer = FakeBattleBackend::Answer::Fail;
  BuildDancedLevel();
  ASSERT_TRUE(RunUntil([&] { return !w.world.backend->calls.empty(); }));
  // The loop above stops as soon as the call is made, so one more frame lets the failed answer
  // come in before the battle is disposed.
  engine::Engine::Tick(0.05f);
  w.manager->Dispose();
  ASSERT_EQ(LevelCompletion::Unsaved().size(), 1u);
  // Leaving left no retry timer running.
  w.world.backend->answer = FakeBattleBackend::Answer::Succeed;
  w.Build({MakeEvent(1, EventTypes::Tap, 2.0f)});
  // The second call is already there with no frame run since Build, so it comes from building the
  // battle and not from dancing it. Its level 5 and letter S are those of the first battle.
  EXPECT_EQ(w.world.backend->calls.size(), 2u);
  EXPECT_EQ(w.world.backend->calls[1].levelId, 5);
  EXPECT_EQ(w.world.backend->calls[1].rating, RatingLetters::S);
  engine::Engine::Tick(0.05f);
  EXPECT_TRUE(LevelCompletion::Unsaved().empty());
  // A single entry shows that the failed attempt did not announce the level as completed; the
  // later success did.
  EXPECT_EQ(completedLevels, std::vector<int>{5});
}

TEST_F(SinglePlayerBattleTest, EveryTenthTapCarriesTheAbilityMark) {
  auto& manager = w.Build({});
  struct Case {
    EventTypes type;
    int index;
    bool ability;
  };
  // A Tap gets the mark when its index is a multiple of ten other than zero: 10 and 20 do, 15 does
  // not, and 0 is left out although it divides evenly. A Hold with index 10 stays unmarked, so the
  // type counts as well.
  for (const Case& c :
       {Case{EventTypes::Tap, 10, true}, Case{EventTypes::Tap, 20, true}, Case{EventTypes::Tap, 0, false},
        Case{EventTypes::Tap, 15, false}, Case{EventTypes::Hold, 10, false}}) {
    EventModelPtr e = MakeEvent(c.index, c.type, 1.0f);
    manager.TrySetAsAbilityEvent(e);
    EXPECT_EQ(e->Ability(), c.ability) << static_cast<int>(c.type) << " " << c.index;
  }
  // Index 10 would be marked in a normal battle, which leaves tutorial mode as the sole reason for
  // the missing mark.
  w.app->IsTutorialMode = true;
  EventModelPtr tutorialTap = MakeEvent(10, EventTypes::Tap, 1.0f);
  manager.TrySetAsAbilityEvent(tutorialTap);
  EXPECT_FALSE(tutorialTap->Ability());
}

TEST_F(SinglePlayerBattleTest, LevelEndTutorialsFollowTheResult) {
  auto& tutorials = w.world.tutorials;
  tutorials.showable = {21, 22};
  struct Case {
    int levelId;
    float fraction;
    std::vector<int> shown;
    // The level chosen when a tutorial level stands in for it, else -1.
    int chosenId = -1;
  };
  // A lost level 5 shows nothing and a lost level 0 shows 22. Level 2 danced to 0.9 of the maximum
  // shows 137, 21 and 60. Level 901 in tutorial mode, with level 2 selected, must give that same
  // list, so the selected level decides there and not the one being played.
  for (const Case& c :
       {Case{5, 0.0f, {}}, Case{0, 0.0f, {22}}, Case{2, 0.9f, {137, 21, 60}}, Case{901, 0.9f, {137, 21, 60}, 2}}) {
    SCOPED_TRACE(c.levelId);
    tutorials.shown.clear();
    w.level->Id = c.levelId;
    w.app->IsTutorialMode = c.chosenId >= 0;
    w.app->SelectedStageId = c.chosenId;
    auto& manager = w.Build({MakeEvent(1, EventTypes::Tap, 2.0f)});
    manager.GetBattleStats()->GetStat("Player1")->SetTotalScore(c.fraction * BattleStats::MaxScore());
    manager.CheckForLevelUp(); // no level-up dialog: at once
    EXPECT_EQ(tutorials.shown, c.shown);
    // Completes the tutorial that this case showed, or 0 when there was none. It has to happen
    // before Dispose, while the battle can still react by taking 22 back or going on to 23.
    tutorials.CompleteTutorial(c.shown.empty() ? 0 : (c.levelId == 0 ? 22 : 21));
    manager.Dispose();
  }
  // 22 is taken back so it shows after the next lost battle; 21 is followed by 23.
  EXPECT_EQ(tutorials.reverted, std::vector<int>{22});
  // The shown list is cleared at the start of each case, so this 23 can come only from the last
  // one.
  EXPECT_EQ(tutorials.shown.back(), 23);
}

} // namespace
} // namespace Marivel

/*
 * Runs whole tutorial battles in a test world and checks how segments are taught, repeated,
 * skipped and finished. The fixture registers a chosen level with id 0, then hands the world a
 * separate tutorial level with id 900 to dance. Tests fill that level's entries before building
 * the battle, run time forward until a condition holds, and press OK on the fake dialogs collected
 * by the port hook. Ratings are passed straight to the tutorial or come from scripted ratios. The
 * outcome is read from the fake backend's recorded calls.
 */
#include "battle/tutorial/TutorialBattle.h"

#include "battle/qte/QTEFileReader.h"
#include "battle/stats/BattleStats.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "foundation/serialization/JsonSerializer.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/battle/manager/BattleTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Marivel {
namespace {

using FlowTesting::BattleTestWorld;
using FlowTesting::FakeBattleBackend;
using FlowTesting::MakeEvent;

class FakeEventTutorialDialog : public IEventTutorialDialog {
public:
  explicit FakeEventTutorialDialog(EventTutorialDialogData data) : data(std::move(data)) {}
  // The player presses OK, which also closes the dialog.
  void PressOk() {
    data.OkAction();
    OnClosedEvent.Invoke();
  }
  EventTutorialDialogData data;
};

class TutorialBattleTest : public ::testing::Test {
protected:
  void SetUp() override {
    w.SetUp();
    w.app->IsTutorialMode = true;
    // Id 0 picks the level registered below as the chosen one; the level danced is set apart
    // through w.level.
    w.app->SelectedStageId = 0;
    auto chosen = std::make_shared<GameLevel>();
    chosen->Id = 0;
    chosen->QTEType = QTEType::Bubble;
    chosen->LetterToPass = RatingLetters::C;
    LevelsDatabase::SetLevels({chosen});
    tutorialLevel->Id = 900;
    tutorialLevel->QTEType = QTEType::Bubble;
    tutorialLevel->DanceType = DanceType::HipHop;
    // Both values are borrowed from the world's default level, so they have to be copied before
    // w.level is replaced below.
    tutorialLevel->Dispersions = w.level->Dispersions;
    tutorialLevel->StageMusicInfo = w.level->StageMusicInfo;
    w.level = tutorialLevel;
    w.world.ui->spawnDemonstrationViews = true;
    // Dialogs are kept in opening order, so a test can reach the n-th one by index and answer the
    // same object the battle holds.
    w.world.tutorialsPort->openDialog = [this](const EventTutorialDialogData& data) {
      dialogs.push_back(std::make_shared<FakeEventTutorialDialog>(data));
      return dialogs.back();
    };
  }
  void TearDown() override {
    if (w.manager != nullptr) {
      w.manager->Dispose();
    }
  }
  // Five segments between six breaks: taps, holds, a double, a swipe and a mix.
  BattleManager& Build() {
    // The first argument restarts at 0 with each break and counts the events after it, while the
    // third rises through the whole list. Segment 0 is the three taps and segment 4 the final tap
    // and hold.
    return w.Build({MakeEvent(0, EventTypes::Break, 1.0f), MakeEvent(1, EventTypes::Tap, 2.0f),
                    MakeEvent(2, EventTypes::Tap, 3.0f), MakeEvent(3, EventTypes::Tap, 4.0f),
                    MakeEvent(0, EventTypes::Break, 5.0f), MakeEvent(1, EventTypes::Hold, 6.0f),
                    MakeEvent(0, EventTypes::Break, 7.0f), MakeEvent(1, EventTypes::Double, 8.0f),
                    MakeEvent(0, EventTypes::Break, 9.0f), MakeEvent(1, EventTypes::Swipe, 10.0f),
                    MakeEvent(0, EventTypes::Break, 11.0f), MakeEvent(1, EventTypes::Tap, 12.0f),
                    MakeEvent(2, EventTypes::Hold, 13.0f), MakeEvent(0, EventTypes::Break, 14.0f)});
  }
  bool RunUntil(const std::function<bool()>& done, float seconds = 60.0f) {
    return BattleTestWorld::RunUntil(done, seconds);
  }

  BattleTestWorld w;
  // Shared with w.level, so entries a test writes here before Build reach the battle.
  std::shared_ptr<TutorialGameLevel> tutorialLevel = std::make_shared<TutorialGameLevel>();
  std::vector<std::shared_ptr<FakeEventTutorialDialog>> dialogs;
};

TEST_F(TutorialBattleTest, SegmentsAreTaughtInTurnAndTheChosenLevelIsCompleted) {
  // No Hold entry: that segment is skipped.
  tutorialLevel->EventsTutorialData = {{EventTypes::Tap, 3, "Tap the circles"},
                                       {EventTypes::Double, 1, "Two at once"},
                                       {EventTypes::Swipe, 1, "Swipe along"},
                                       {EventTypes::Break, 2, "Now all together"}};
  // Holding the answer leaves the result call pending, so the state before the backend replies can
  // be checked near the end.
  w.world.backend->answer = FakeBattleBackend::Answer::Hold;
  auto& manager = Build();
  EXPECT_EQ(manager.MaxTutorialProgress(), 3);
  ASSERT_TRUE(RunUntil([&] { return !dialogs.empty(); }));
  EXPECT_EQ(dialogs[0]->data.EventType, EventTypes::Tap);
  EXPECT_EQ(dialogs[0]->data.Text, "Tap the circles");
  // The tutorial battle's music loops and nothing was dispatched before OK.
  EXPECT_TRUE(w.local->received.empty());

  dialogs[0]->PressOk();
  EXPECT_EQ(w.world.ui->task.shown.back(), std::make_pair(0, 3));
  EXPECT_EQ(w.world.ui->instruction.shown.back().second, "Tap the circles");
  ASSERT_TRUE(RunUntil([&] { return !w.local->received.empty(); }, 5.0f));

  // No time runs between these calls, so only the given ratings move the count: Good makes 1, Miss
  // adds nothing, Great makes 2, and the Perfect further down makes 3 and ends the segment.
  manager.Tutorial()->HandleEventTutorialEvent(EventRating::Good);
  manager.Tutorial()->HandleEventTutorialEvent(EventRating::Miss);
  manager.Tutorial()->HandleEventTutorialEvent(EventRating::Great);
  EXPECT_EQ(w.world.ui->task.shown, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
  EXPECT_EQ(manager.CurrentTutorialBrake(), 0);
  manager.Tutorial()->HandleEventTutorialEvent(EventRating::Perfect);
  // Segment 1 has no dialog: straight on to the Double.
  EXPECT_EQ(manager.CurrentTutorialBrake(), 2);
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[1]->data.EventType, EventTypes::Double);
  // No event is left in play while the next dialog waits for its OK.
  EXPECT_TRUE(manager.EventControllers().empty());

  dialogs[1]->PressOk();
  manager.Tutorial()->HandleEventTutorialEvent(EventRating::Perfect);
  ASSERT_EQ(dialogs.size(), 3u);
  dialogs[2]->PressOk();
  manager.Tutorial()->HandleEventTutorialEvent(EventRating::Perfect);
  // The mix: its message first, then its events.
  EXPECT_EQ(manager.CurrentTutorialBrake(), 4);
  EXPECT_EQ(w.world.ui->mix.shows, 1);
  EXPECT_EQ(manager.MaxTutorialProgress(), 2);
  // The received list keeps the events of earlier segments, so new ones show only as growth over
  // this count.
  const std::size_t before = w.local->received.size();
  ASSERT_TRUE(RunUntil([&] { return w.local->received.size() > before; }, 15.0f));

  // Two Good hits fill the mix's goal of 2. No segment follows, so the index stays at 4 and the
  // battle goes on to report its result.
  manager.Tutorial()->HandleEventTutorialEvent(EventRating::Good);
  manager.Tutorial()->HandleEventTutorialEvent(EventRating::Good);
  EXPECT_EQ(manager.CurrentTutorialBrake(), 4);
  ASSERT_TRUE(RunUntil([&] { return !w.world.backend->calls.empty(); }, 15.0f));
  EXPECT_EQ(w.world.backend->calls[0].levelId, 0); // the chosen level, not the tutorial's 900
  EXPECT_TRUE(w.world.backend->calls[0].achievements.empty());
  // The family counts as learnt only once the backend has the result.
  const auto bubble = static_cast<std::size_t>(QTEType::Bubble);
  EXPECT_FALSE(w.account->TutorialModeFinished[bubble]);
  // Releases the pending call with a default result; the flag is set within this call, before
  // another frame runs.
  w.world.backend->held[0]({});
  EXPECT_TRUE(w.account->TutorialModeFinished[bubble]);
  ASSERT_TRUE(RunUntil([&] { return w.world.ui->scoreScreen.shows == 1; }, 1.0f));
}

TEST_F(TutorialBattleTest, ASegmentDancedWithoutReachingItsGoalIsDispatchedAgain) {
  tutorialLevel->EventsTutorialData = {{EventTypes::Tap, 3, "Tap the circles"}};
  Build();
  ASSERT_TRUE(RunUntil([&] { return !dialogs.empty(); }));
  dialogs[0]->PressOk();
  // Three taps go out, the goal of 3 is not met, and the segment goes out again, taking the
  // received count from 3 to 6.
  ASSERT_TRUE(RunUntil([&] { return w.local->received.size() == 3; }, 10.0f));
  ASSERT_TRUE(RunUntil([&] { return w.local->received.size() == 6; }, 10.0f));
  EXPECT_EQ(w.manager->CurrentTutorialBrake(), 0);
  // Entry 3 is the first event of the repeat. The next segment starts with a Hold, so a Tap here
  // shows that segment 0 came round again.
  EXPECT_EQ(w.local->received[3]->EventType(), EventTypes::Tap);
}

// A level that lacks its segment entries, or the mix entry, still comes to an end.
TEST_F(TutorialBattleTest, SegmentsWithoutEntriesCannotHoldTheBattleForever) {
  const std::vector<std::vector<EventTutorialData>> levels = {
      {{EventTypes::Break, 2, "Now all together"}},
      {},
  };
  // One world serves both lists, so the recorded calls are cleared before each battle; otherwise
  // the second wait would end at once on the first battle's call.
  for (const auto& entries : levels) {
    SCOPED_TRACE(entries.size());
    w.world.backend->calls.clear();
    tutorialLevel->EventsTutorialData = entries;
    auto& manager = Build();
    ASSERT_TRUE(RunUntil([&] { return !w.world.backend->calls.empty(); }, 120.0f));
    EXPECT_EQ(manager.CurrentTutorialBrake(), 4);
    manager.Dispose();
  }
}

TEST_F(TutorialBattleTest, TheRivalsPassesDoNotMoveTheTutorialOn) {
  tutorialLevel->EventsTutorialData = {{EventTypes::Tap, 2, "Tap the circles"}};
  w.bot->ratios.assign(20, 1.0f);
  auto& manager = Build();
  ASSERT_TRUE(RunUntil([&] { return !dialogs.empty(); }));
  dialogs[0]->PressOk();
  // Three passes by the rival would exceed the goal of 2, so a count that included them could not
  // still stand at 0 below.
  ASSERT_TRUE(RunUntil([&] { return w.bot->received.size() >= 3; }, 10.0f));
  EXPECT_EQ(manager.Tutorial()->Progress(), 0);
  EXPECT_EQ(manager.CurrentTutorialBrake(), 0);
}

// A file that cannot be opened leaves the stream empty, so the caller gets an empty string, not an
// error.
std::string ReadShipped(const std::filesystem::path& relative) {
  std::ifstream in(std::filesystem::path(MARIVEL_SOURCE_DIR) / "content/QV_Title_Data" / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped tutorial levels danced by a player who reaches every goal and no more: the chosen
// level is passed, also with hits rated only Good.
TEST_F(TutorialBattleTest, AShippedTutorialDancedToEveryGoalPassesTheChosenLevel) {
  const auto shipped = Common::Serialization::JsonSerializer::Deserialize<std::vector<TutorialGameLevel>>(
      ReadShipped("TutorialLevels.json"));
  // Without this check an empty list would skip the loop and the test would pass having danced
  // nothing.
  ASSERT_FALSE(shipped.empty());
  for (const TutorialGameLevel& level : shipped) {
    for (const float ratio : {1.0f, 0.6f}) {
      SCOPED_TRACE(std::to_string(level.Id) + " at ratio " + std::to_string(ratio));
      *tutorialLevel = level;
      w.level = tutorialLevel;
      // Copies only the GameLevel part, so the chosen level shares base fields such as the family
      // but is no tutorial level.
      auto chosen = std::make_shared<GameLevel>(static_cast<const GameLevel&>(level));
      chosen->Id = 0;
      chosen->LetterToPass = RatingLetters::C;
      LevelsDatabase::SetLevels({chosen});
      const auto file = QTEFileReader::Read(ReadShipped("QTE/" + level.QTEPath + ".json"), level.QTEPath);
      ASSERT_TRUE(file.Ok()) << file.Error;
      w.world.backend->calls.clear();
      w.world.backend->answer = FakeBattleBackend::Answer::Hold;
      dialogs.clear();
      w.local->ratios.assign(200, ratio);
      auto& manager = w.Build(file.Events);
      // Lives outside the condition, so each dialog is answered once though the condition runs
      // again and again. An index also stays valid if pressing OK makes the list grow.
      std::size_t answered = 0;
      ASSERT_TRUE(RunUntil(
          [&] {
            for (; answered < dialogs.size(); ++answered) {
              dialogs[answered]->PressOk();
            }
            return !w.world.backend->calls.empty();
          },
          300.0f));
      const BattleStatsInfo* stats = manager.LocalPlayerStats();
      ASSERT_NE(stats, nullptr);
      EXPECT_GE(w.world.backend->calls[0].rating, RatingLetters::C)
          << "score " << stats->TotalScore() << " of " << BattleStats::MaxScore() << ", " << stats->GoodCount
          << " good, " << stats->PerfectCount << " perfect";
      manager.Dispose();
    }
  }
}

} // namespace
} // namespace Marivel

#include "battle/manager/BattleManager.h"

#include "engine/core/Time.h"
#include "platform/rx/MainThreadScheduler.h"
#include "tests/battle/manager/BattleTestWorld.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using FlowTesting::BattleTestWorld;
using FlowTesting::MakeEvent;

class BattleManagerTest : public ::testing::Test {
protected:
  void SetUp() override { w.SetUp(); }
  void TearDown() override {
    if (w.manager != nullptr) {
      w.manager->Dispose();
    }
  }
  // Game seconds since the battle was built (time scale 1, 50 ms frames).
  void RunTo(float seconds) {
    engine::Engine::Advance(seconds - elapsed, 0.05f);
    elapsed = seconds;
  }
  BattleTestWorld w;
  float elapsed = 0.0f;
};

// Info panel 4 s and camera intro 3 s: the first event is due 10.5 s after the battle starts;
// with the first tappable event at 2 s and a pre-match delay of 1 s the music starts 7.5 s after
// the start, which comes 2 s (additional loading time) after the battle was built.
TEST_F(BattleManagerTest, TheTimelineRunsFromConstructionToTheBattleProper) {
  w.Build({MakeEvent(0, EventTypes::Break, 1.0f), MakeEvent(1, EventTypes::Tap, 2.0f),
           MakeEvent(2, EventTypes::Tap, 4.0f)});
  EXPECT_EQ(w.world.ui->pools, std::vector<QTEType>{QTEType::Bubble});
  EXPECT_TRUE(w.app->IsDancing);

  RunTo(4.4f);
  EXPECT_TRUE(w.world.ui->info.shownLevels.empty());
  EXPECT_EQ(w.world.ui->showCalls, 1);
  RunTo(4.6f);
  EXPECT_EQ(w.world.ui->info.shownLevels, std::vector<int>{5});
  EXPECT_EQ(w.world.tutorials.shown, std::vector<int>{20});

  RunTo(9.4f);
  EXPECT_EQ(w.music->CurrentClip(), nullptr);
  // The panel hid at 8.5 s: the camera intro runs and the dancers were reset.
  EXPECT_EQ(w.world.camera->restarts, std::vector<ICameraManager::Sequence>{ICameraManager::Sequence::FromStart});
  EXPECT_EQ(w.local->rewound, 1);
  EXPECT_EQ(w.bot->rewound, 1);
  EXPECT_EQ(w.world.ui->slotsShown, 0); // Bubble levels have no slot row
  RunTo(9.6f);
  ASSERT_NE(w.music->CurrentClip(), nullptr);
  EXPECT_EQ(w.music->DisplayName(), "Marivel Crew - Block Party");
  EXPECT_EQ(w.world.ui->slots.periods, std::vector<float>{0.5f});

  RunTo(11.6f);
  EXPECT_EQ(w.world.tutorials.completed, std::vector<int>{20});
  // The dispatch started at 2 s with an offset of 10.5 s: the first Tap (2 s into the file, 1 s
  // of life) is created 1.6 s before it is due, at 10.9 s; the second one two seconds later.
  EXPECT_EQ(w.local->received.size(), 1u);
  EXPECT_EQ(w.bot->received.size(), 2u); // a bot's controller also gets the break
  EXPECT_EQ(w.local->preMatchReactions, 0);
  RunTo(12.9f);
  EXPECT_EQ(w.local->preMatchReactions, 1);
  EXPECT_EQ(w.bot->preMatchReactions, 1);
  EXPECT_EQ(w.world.ui->breaks, std::vector<int>{0});
}

TEST_F(BattleManagerTest, TheMusicPlayerStartsOnlyWithItsClip) {
  {
    // Still loading: the player waits for the clip instead of starting empty.
    auto& manager = w.Build({MakeEvent(1, EventTypes::Tap, 2.0f)});
    manager.InitializeAudioPlayer();
    EXPECT_EQ(w.music->CurrentClip(), nullptr);
    ASSERT_TRUE(BattleTestWorld::RunUntil([&] { return w.music->CurrentClip() != nullptr; }, 1.0f));
    manager.Dispose();
  }
  {
    engine::LogCapture capture;
    w.level->StageMusicInfo.Clip = "Music/NoSuchTrack";
    engine::GameObject* musicObject = engine::GameObject::Create("Music2");
    w.music = std::make_shared<AudioPlayer>(musicObject->AddComponent<engine::AudioSource>());
    Common::Container::ContainerManager::AddOrReplace<AudioPlayer>(w.music);
    auto& manager = w.Build({MakeEvent(1, EventTypes::Tap, 2.0f)});
    // The failed load is reported on a later frame.
    ASSERT_TRUE(BattleTestWorld::RunUntil(
        [&] {
          return capture.Contains(engine::LogLevel::Error,
                                  "BattleManager: the music \"Music/NoSuchTrack\" could not be "
                                  "loaded; the battle goes on without music");
        },
        1.0f));
    manager.InitializeAudioPlayer();
    EXPECT_EQ(w.music->CurrentClip(), nullptr);
    EXPECT_FALSE(w.music->IsPlaying());
  }
}

TEST_F(BattleManagerTest, PauseRemembersTheTimeScaleOfTheFirstPause) {
  struct Case {
    const char* name;
    std::vector<int> steps; // 1 pause, 0 unpause, other: set the time scale to steps/10
    float expected;
  };
  const std::vector<Case> cases = {
      {"unpause without a pause", {0}, 1.0f},
      {"pause then unpause", {5, 1, 0}, 0.5f},
      {"pausing twice keeps the first", {5, 1, 1, 0}, 0.5f},
      {"a pause at scale 0 does nothing", {5, 1, 20, 1, 0}, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(1.0f);
    BattleManager::Unpause(); // back to the start value
    for (int step : c.steps) {
      if (step == 1) {
        BattleManager::Pause();
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
      } else if (step == 0) {
        BattleManager::Unpause();
      } else {
        engine::Time::SetTimeScale(static_cast<float>(step) / 10.0f);
      }
    }
    EXPECT_EQ(engine::Time::TimeScale(), c.expected);
  }
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(BattleManagerTest, HasWonNeedsALetterAtLeastTheLevelsOne) {
  // Tap scores decide the letter: dispersions C 0.3, B 0.5, A 0.7, S 0.85 of the maximum.
  auto& manager = w.Build({MakeEvent(1, EventTypes::Tap, 2.0f)});
  const auto stat = manager.GetBattleStats()->GetStat("Player1");
  ASSERT_NE(stat, nullptr);
  struct Case {
    float fraction;
    RatingLetters toPass;
    bool won;
  };
  for (const Case& c :
       {Case{0.0f, RatingLetters::C, false}, Case{0.31f, RatingLetters::C, true}, Case{0.31f, RatingLetters::B, false},
        Case{0.51f, RatingLetters::B, true}, Case{0.0f, RatingLetters{}, true}, Case{0.31f, RatingLetters{}, true},
        Case{0.9f, RatingLetters::S, true}}) {
    w.level->LetterToPass = c.toPass;
    stat->SetTotalScore(c.fraction * BattleStats::MaxScore());
    EXPECT_EQ(manager.HasWon("Player1"), c.won) << c.fraction << " against " << static_cast<int>(c.toPass);
  }
  EXPECT_FALSE(manager.HasWon("Nobody"));
}

TEST_F(BattleManagerTest, DisposingEndsEveryTimerAndSubscription) {
  const int before = platform::rx::MainThreadScheduler::PendingCount();
  auto& manager = w.Build({MakeEvent(1, EventTypes::Tap, 2.0f), MakeEvent(2, EventTypes::Tap, 3.0f)});
  RunTo(9.0f); // dispatch, music and reaction timers armed
  ASSERT_GT(platform::rx::MainThreadScheduler::PendingCount(), before);
  engine::Time::SetTimeScale(0.0f);
  manager.Dispose();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(w.app->IsDancing);
  // The fake camera's own intro timer is the camera's; the battle left none behind.
  w.world.camera->timers.Clear();
  w.world.ui->info.timers.Clear();
  EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), before);
  RunTo(30.0f);
  EXPECT_TRUE(w.local->received.empty());
  EXPECT_EQ(w.local->preMatchReactions, 0);
  manager.Dispose(); // a second time does nothing
  EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), before);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(w.app->IsDancing);
}

} // namespace
} // namespace Marivel

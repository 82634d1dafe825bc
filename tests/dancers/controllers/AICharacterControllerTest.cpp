/*
 * Tests a bot whose answers follow from its seed: ReceiveEvent draws one roll per event, the roll
 * maps to a rating, and ANSWER_DELAY later the bot finishes the event inside that rating's window,
 * or leaves it alone for a Miss. Send builds each event and stores its outcome in answers, and
 * RunSeconds moves the clock past the delay. A SubtractiveRandom with the same seed serves as a
 * twin that must be drawn in step with the bot.
 */
#include "dancers/controllers/AICharacterController.h"

#include "battle/dispatch/EventController.h"
#include "dancers/bots/SubtractiveRandom.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "platform/rx/MainThreadScheduler.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace {

using namespace Marivel;
using Marivel::Dancers::AICharacterController;
using Marivel::Dancers::BotChances;
using Marivel::Dancers::SubtractiveRandom;
using Marivel::Testing::RunSeconds;
using Marivel::Testing::TapEvent;

// One received event and what the bot made of it.
struct Answer {
  std::shared_ptr<EventController> controller;
  // Stays empty while no answer has come, which is also how a miss looks.
  std::optional<EventResult> result;
  double finishedAt = -1.0;
};

class AICharacterControllerTest : public testing::Test {
protected:
  void SetUp() override { Marivel::Testing::UseDancerFixtureTables(); }

  std::unique_ptr<AICharacterController> MakeBot(BotDifficultyLevel level, std::int32_t seed,
                                                 QTEType qteType = QTEType::Bubble) {
    return std::make_unique<AICharacterController>(CharacterModel("bot"), std::vector<Dancers::ICharacterDanceView*>{},
                                                   qteType, level, seed);
  }

  // Creates an event for the bot, as the battle does, and records its result.
  Answer& Send(AICharacterController& bot, float lifeTime = 2.0f) {
    auto model = TapEvent(lifeTime);
    Answer& answer = answers.emplace_back();
    answer.controller = std::make_shared<EventController>("bot", model, nullptr, QTEType::Bubble, 0);
    // The callback finds its entry by index. The reference returned to the caller stays valid as
    // more events are sent, because a deque does not move its elements when it grows at the end.
    const std::size_t index = answers.size() - 1;
    answer.controller->Finished.Add([this, index](EventController*, EventResult result) {
      answers[index].result = result;
      answers[index].finishedAt = engine::Time::TimeSinceStart();
    });
    bot.ReceiveEvent(answer.controller, model);
    return answer;
  }

  std::deque<Answer> answers;
};

TEST_F(AICharacterControllerTest, AnswersEachEventInItsRolledZoneSevenTenthsOfASecondLater) {
  constexpr std::int32_t seed = 42;
  auto bot = MakeBot(BotDifficultyLevel::Medium1, seed);
  // Every client predicts the same rolls from the seed alone.
  SubtractiveRandom twin(seed);
  const BotChances& chances = bot->Chances();
  std::vector<EventRating> zones;
  for (int i = 0; i < 30; ++i) {
    // One draw from 0 to 99 per event, in the order of sending; an extra draw on either side would
    // shift the later predictions.
    zones.push_back(chances.ZoneFor(static_cast<float>(twin.Next(0, 100)) / 100.0f));
    Send(*bot);
  }
  // Seed 42 has to yield at least one Miss and one Perfect, or the checks below would not cover
  // both outcomes.
  ASSERT_NE(std::count(zones.begin(), zones.end(), EventRating::Miss), 0);
  ASSERT_NE(std::count(zones.begin(), zones.end(), EventRating::Perfect), 0);

  const double sentAt = engine::Time::TimeSinceStart();
  // 44 frames of 1/64 s, just before the delay of 0.7 s; the 16 frames further down reach 0.9375
  // s, well within the event's lifetime of 2 s.
  RunSeconds(0.6875f);
  for (const Answer& answer : answers) {
    EXPECT_FALSE(answer.result.has_value());
  }
  RunSeconds(0.25f);
  for (std::size_t i = 0; i < zones.size(); ++i) {
    SCOPED_TRACE(i);
    if (zones[i] == EventRating::Miss) {
      // A miss is no answer at all: the event runs out on its own.
      EXPECT_FALSE(answers[i].result.has_value());
      continue;
    }
    ASSERT_TRUE(answers[i].result.has_value());
    // The ratio lands inside the rolled rating's window, so the event controller rates it so.
    EXPECT_EQ(answers[i].result->EventRating, zones[i]);
    // The delay ends at 44.8 frames, so frame 45, at about 0.703 s, is the first that can answer;
    // the tolerance is one frame plus a margin for rounding.
    EXPECT_NEAR(answers[i].finishedAt - sentAt, AICharacterController::ANSWER_DELAY, 1.0 / 64.0 + 1e-6);
  }
  EXPECT_EQ(bot->PendingAnswers(), 0);
}

TEST_F(AICharacterControllerTest, SameSeedSameAnswersAndTheBattleSharesTheSequence) {
  auto first = MakeBot(BotDifficultyLevel::Medium1, 7);
  auto second = MakeBot(BotDifficultyLevel::Medium1, 7);
  for (int i = 0; i < 12; ++i) {
    Send(*first);
    Send(*second);
  }
  RunSeconds(1.0f);
  // Each bot's ratings in order, no rating for a miss; they must agree and must not all be misses.
  std::vector<std::optional<EventRating>> firstRatings, secondRatings;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // Events were sent in turns, so even indices belong to the first bot.
    auto& ratings = i % 2 == 0 ? firstRatings : secondRatings;
    ratings.push_back(answers[i].result ? std::optional(answers[i].result->EventRating) : std::nullopt);
  }
  ASSERT_EQ(firstRatings.size(), 12u);
  EXPECT_EQ(firstRatings, secondRatings);
  EXPECT_GT(std::count_if(firstRatings.begin(), firstRatings.end(), [](const auto& r) { return r.has_value(); }), 0);
  // The battle's ability draws come from the bot's own generator, in line with its rolls.
  SubtractiveRandom twin(7);
  for (int i = 0; i < 12; ++i) {
    // Uses up the twelve rolls spent on events, so that both generators stand at the same place
    // for the draw below.
    twin.Next(0, 100);
  }
  EXPECT_EQ(first->SeedRandom()->Next(0, 1000), twin.Next(0, 1000));
}

TEST_F(AICharacterControllerTest, StoppedBotsAnswerRewoundOrDisposedOnesDoNot) {
  enum class End { Stop, Rewind, Dispose, Destroy };
  for (const End end : {End::Stop, End::Rewind, End::Dispose, End::Destroy}) {
    SCOPED_TRACE(static_cast<int>(end));
    answers.clear();
    // Hard3 of the fixtures always hits Perfect (bar a roll of exactly 0).
    auto bot = MakeBot(BotDifficultyLevel::Hard3, 3);
    for (int i = 0; i < 5; ++i) {
      Send(*bot);
    }
    // Guards against a run with no answer due, in which the cancelling ends would pass without
    // proving anything.
    ASSERT_GT(bot->PendingAnswers(), 0);
    // Still before the 0.7 s delay, so the end hits answers that are waiting.
    RunSeconds(0.25f);
    switch (end) {
    case End::Stop: bot->Stop(); break;
    case End::Rewind: bot->Rewind(); break;
    case End::Dispose: bot->Dispose(); break;
    case End::Destroy: bot.reset(); break;
    }
    RunSeconds(1.0f);
    // Stop lets waiting answers go out, while the other ends cancel them. All five events must be
    // answered after Stop, so the seed must not roll 0 among its first five: 0 is not above
    // Hard3's bound of 0 and counts as a Miss.
    const bool answered = end == End::Stop;
    for (const Answer& answer : answers) {
      EXPECT_EQ(answer.result.has_value(), answered);
    }
    EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), 0);
  }
}

TEST_F(AICharacterControllerTest, AnEventDroppedByTheBattleTakesALateAnswerCalmly) {
  auto bot = MakeBot(BotDifficultyLevel::Hard3, 11);
  Send(*bot);
  answers.front().controller.reset();
  RunSeconds(1.0f);
  EXPECT_EQ(bot->PendingAnswers(), 0);
}

TEST_F(AICharacterControllerTest, TimeScaleZeroHoldsBackTheAnswers) {
  auto bot = MakeBot(BotDifficultyLevel::Hard3, 5);
  Send(*bot);
  RunSeconds(0.5f);
  engine::Time::SetTimeScale(0.0f);
  RunSeconds(5.0f);
  EXPECT_FALSE(answers.front().result.has_value());
  engine::Time::SetTimeScale(1.0f);
  // 0.5 s before the freeze plus 0.25 s make 0.75 s of scaled time, just past the delay; the 5 s
  // in between do not count.
  RunSeconds(0.25f);
  EXPECT_TRUE(answers.front().result.has_value());
}

TEST_F(AICharacterControllerTest, ConfigRowIsTheLastOfItsDifficultyAndABadSumIsReportedOnce) {
  engine::LogCapture log;
  auto sound = MakeBot(BotDifficultyLevel::Medium1, 1);
  // The last Medium1 row counts, and in it the first Miss entry (0.1, not 0.9).
  EXPECT_FLOAT_EQ(sound->Chances().BadRange, 0.1f);
  EXPECT_FLOAT_EQ(sound->Chances().PerfectRange, 0.7f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "sum: 1"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  auto off = MakeBot(BotDifficultyLevel::Easy1, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "sum: 0.9"));
  // The shares in the message are gaps between neighbouring bounds, hence 0.19999999, and Perfect
  // takes the rest up to 1: 1 - 0.7 = 0.3. They add up to 1 although the row's entries sum to 0.9.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "AI Configs do not sum up to 1. Sum = 0.9. Difficulty: Easy1: P: 0.3, Gr: 0.19999999, "
                           "G: 0.19999999, B: 0.10000001, M: 0.2"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // It still dances on those thresholds.
  Send(*off);
  RunSeconds(1.0f);
  const auto rolls = std::count_if(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& entry) {
    return entry.text.rfind("Bot should score ", 0) == 0;
  });
  EXPECT_EQ(rolls, 1) << "one roll for the one event";
  EXPECT_EQ(off->PendingAnswers(), 0);
}

TEST_F(AICharacterControllerTest, RollsAreLoggedWithTheRatingTheBotShouldScore) {
  engine::LogCapture log;
  auto allBad = MakeBot(BotDifficultyLevel::Medium5, 9);
  for (int i = 0; i < 3; ++i) {
    Send(*allBad);
  }
  RunSeconds(1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Bot should score bad"));
  ASSERT_EQ(answers.size(), 3u);
  for (const Answer& answer : answers) {
    ASSERT_TRUE(answer.result.has_value()) << "a bad is an answer, only a miss is none";
    EXPECT_EQ(answer.result->EventRating, EventRating::Bad);
  }
}

// The shipped tables must give every difficulty and marker family a sound configuration.
TEST(AICharacterControllerShippedDataTest, EveryDifficultyAndFamilyBuildsWithoutComplaint) {
  // Just logging is switched on: UseDancerFixtureTables would put the fixture rows in place of the
  // shipped ones.
  engine::Debug::SetEnabled(true);
  engine::LogCapture log;
  // Walks the levels by value from 0 to SuperHard, so a level placed after SuperHard would not be
  // reached.
  for (int level = 0; level <= static_cast<int>(BotDifficultyLevel::SuperHard); ++level) {
    for (const QTEType type : {QTEType::Bubble, QTEType::Waterfall, QTEType::Reflect}) {
      AICharacterController bot(CharacterModel("bot"), {}, type, static_cast<BotDifficultyLevel>(level), level);
      EXPECT_EQ(bot.Chances().Sum, 1.0f);
      // Strictly rising bounds leave each rating a window of its own; two equal ones would leave
      // no ratio for the rating between them.
      EXPECT_LT(bot.Windows().BadRange, bot.Windows().GoodRange);
      EXPECT_LT(bot.Windows().GoodRange, bot.Windows().GreatRange);
      EXPECT_LT(bot.Windows().GreatRange, bot.Windows().PerfectRange);
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

} // namespace

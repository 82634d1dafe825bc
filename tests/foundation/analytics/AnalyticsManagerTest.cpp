/*
 * Checks the way of an analytics event from being sent to reaching the backend, and the exact data
 * it carries. Events are sent without naming a receiver; an initialised sender picks them up, asks
 * its gate and passes them to the backend. A fake backend records the calls, so the tests can
 * compare names, version, developer flag and JSON. The payload test skips the sender and reads the
 * events directly.
 */
#include "foundation/analytics/AnalyticsManager.h"

#include "engine/platform/Application.h"
#include "foundation/analytics/DanceEndedAnalyticsEvent.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/analytics/PlayfabAnalyticsSender.h"
#include "foundation/analytics/QuestCompletedAnalyticsEvent.h"
#include "foundation/analytics/RealMoneyPurchaseAnalyticsEvent.h"
#include "foundation/analytics/SessionUnpausedAnalyticsEvent.h"
#include "foundation/events/EventHolder.h"

#include <gtest/gtest.h>

namespace Marivel::Analytics {
namespace {

using Json = Common::Serialization::Json;

// One recorded call, kept as copies so that it can be checked after the event is gone.
struct LoggedEvent {
  std::string name;
  std::string appVersion;
  bool isDeveloper = false;
  Json data;
};

class FakeAnalyticsBackend : public IAnalyticsBackend {
public:
  void LogEvent(const std::string& eventName, const std::string& appVersion, bool isDeveloper,
                const Json& eventData) override {
    events.push_back({eventName, appVersion, isDeveloper, eventData});
  }
  std::vector<LoggedEvent> events;
};

class AnalyticsTest : public ::testing::Test {
protected:
  // The sender joins these two as version:guid, hence the "1.2:abc" expected below.
  void SetUp() override {
    engine::Application::SetVersion("1.2");
    engine::Application::SetBuildGuid("abc");
  }
  // The test framework builds a new fixture for each test, so the list starts out empty.
  std::shared_ptr<FakeAnalyticsBackend> backend = std::make_shared<FakeAnalyticsBackend>();
};

TEST_F(AnalyticsTest, SenderForwardsOnlyWhenAllowed) {
  bool allowed = false;
  // The gate captures the flag by reference and is asked again for each event, so changing the
  // flag later takes effect without a new sender.
  PlayfabAnalyticsSender sender(backend, [&] { return allowed; });
  sender.Initialize();
  QuestCompletedAnalyticsEvent("q1", "Daily dance", Data::TableDatabase::Records::QuestType::Daily).Send();
  EXPECT_TRUE(backend->events.empty());
  allowed = true;
  QuestCompletedAnalyticsEvent("q1", "Daily dance", Data::TableDatabase::Records::QuestType::Daily).Send();
  QuestCompletedAnalyticsEvent("q2", "First", Data::TableDatabase::Records::QuestType::Regular).Send();
  // The event sent while the gate was closed is dropped, not held back for later.
  ASSERT_EQ(backend->events.size(), 2u);
  EXPECT_EQ(backend->events[0].name, "DailyQuestCompleted");
  EXPECT_EQ(backend->events[0].appVersion, "1.2:abc");
  EXPECT_TRUE(backend->events[0].isDeveloper);
  // Compared as text, so the order of the keys counts as well as their values.
  EXPECT_EQ(backend->events[0].data.dump(), R"({"quest_id":"q1","quest_name":"Daily dance","quest_type":"Daily"})");
  // The quest type picks the event name: daily quests have their own, regular ones share the
  // generic name.
  EXPECT_EQ(backend->events[1].name, "GenericQuestCompleted");
  sender.Dispose();
  // After disposal the sender no longer listens, so the count stays at 2 although the gate is
  // still open.
  QuestCompletedAnalyticsEvent("q3", "x", Data::TableDatabase::Records::QuestType::Regular).Send();
  EXPECT_EQ(backend->events.size(), 2u);
}

TEST_F(AnalyticsTest, DefaultGateNeedsAReleaseBuild) {
  // Tests run a debug flavour: the event is built and broadcast, but never logged.
  AnalyticsManager manager(backend);
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::LevelUp, 3);
  EXPECT_TRUE(backend->events.empty());
  EXPECT_FALSE(PlayfabAnalyticsSender::ReleaseBuildWithAnalyticsAllowed());
}

TEST_F(AnalyticsTest, PayloadsCarryTheWireKeysInOrder) {
  // The constructor's order differs from the order of the keys: the rating comes second here but
  // follows the currencies in the JSON. The five counts in a row are all different, so a swapped
  // pair would show.
  const DanceEndedAnalyticsEvent ended(QTEType::Reflect, RatingLetters::A, 1234.5f, 3, 10, 9, 8, 7, 6, 40, "Level 2", 1,
                                       20, GameMode::Story, 88, DanceEndType::Complete);
  EXPECT_EQ(ended.Type(), AnalyticsEventType::DanceEnded);
  EXPECT_EQ(ended.EventData()->dump(),
            R"({"dance_mode":"Reflect","dance_result_perfect":10,"dance_result_great":9,"dance_result_good":8,)"
            R"("dance_result_bad":7,"dance_result_miss":6,"combo_amount":40,"level_name":"Level 2","retry_count":1,)"
            R"("retry_spent_currencies":20,"dance_score":"A","dance_resultability":3,"dance_points":1234.5,)"
            R"("dance_type":"Story","dance_unit_summ":88,"end_type":"Complete"})");
  // A price with a decimal comma is sent with a point.
  EXPECT_EQ(RealMoneyPurchaseAnalyticsEvent("Gems", "1,99", "USD", "Pack", PurchaseStep::Success)
                .EventData()
                ->at("purchase_price"),
            "1.99");
  // Whole days after the epoch give midnight, and the 120 ms show that the fraction loses its
  // trailing zero: .12, not .120.
  const auto at =
      std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 18700) + std::chrono::milliseconds(120);
  const SessionUnpausedAnalyticsEvent unpaused(at, 2, at, at + std::chrono::seconds(1));
  EXPECT_EQ(unpaused.EventData()->at("session_start_time"), "2021-03-14T00:00:00.12Z");
  EXPECT_EQ(unpaused.EventData()->at("session_continued_time"), "2021-03-14T00:00:01.12Z");
}

} // namespace
} // namespace Marivel::Analytics

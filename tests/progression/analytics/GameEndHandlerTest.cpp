/*
 * Exercises when a GameEndHandler component reports the end of a session. The fixture builds a
 * local account and listens on the sender's SendEvent channel, copying event types and payloads
 * into two vectors that share an index. The test then creates and destroys the component twice,
 * first without a recorded session start and then with one, and compares what was captured.
 */
#include "progression/analytics/GameEndHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/analytics/AnalyticsEventType.h"
#include "foundation/analytics/AnalyticsSenderEvents.h"
#include "foundation/analytics/ZelkorLogger.h"
#include "foundation/events/EventHolder.h"
#include "platform/attribution/PublisherService.h"
#include "platform/rx/ApplicationEvents.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel::Analytics {
namespace {

using Json = Common::Serialization::Json;

class GameEndHandlerTest : public ::testing::Test {
protected:
  void SetUp() override {
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    Common::EventsSystem::EventHolder<AnalyticsSenderEvents>::Dispatcher()
        .AddListener<AnalyticsEventType, std::string, bool, Json>(
            AnalyticsSenderEvents::SendEvent,
            [this](AnalyticsEventType type, const std::string&, bool, const Json& data) {
              types.push_back(type);
              payloads.push_back(data);
            });
  }
  std::shared_ptr<PlayerAccount> account;
  std::vector<AnalyticsEventType> types;
  std::vector<Json> payloads;
};

TEST_F(GameEndHandlerTest, EndsTheSessionOnlyAfterLoginSetItsStart) {
  auto* object = engine::GameObject::Create("GameEndHandler");
  object->AddComponent<GameEndHandler>();
  EXPECT_TRUE(ZelkorLogger::WasInitialized());
  engine::Object::DestroyImmediate(object);
  EXPECT_TRUE(types.empty());

  // 18700 days after the Unix epoch is 2021-03-14 at midnight UTC, the text expected in the
  // payload below. It is set before the second component exists.
  account->SetSessionStartedDateTime(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 18700));
  object = engine::GameObject::Create("GameEndHandler");
  object->AddComponent<GameEndHandler>();
  platform::rx::ApplicationEvents::Focus(false);
  EXPECT_EQ(platform::attribution::PublisherService::Calls().back(), "integration check");
  engine::Object::DestroyImmediate(object);
  // One event for the whole test: the first object added none, and losing focus and then being
  // destroyed gave the second a single event, not two.
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0], AnalyticsEventType::SessionEnded);
  EXPECT_EQ(payloads[0].at("session_start_time"), "2021-03-14T00:00:00Z");
}

} // namespace
} // namespace Marivel::Analytics

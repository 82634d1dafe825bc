/*
 * Exercises an ApplicationManager built directly, without the installer. Pause, resume and quit
 * are raised through the static ApplicationEvents and reach the manager without a direct call. The
 * central rule is that each of these events saves the settings, while counting pauses, sending
 * analytics and planning notifications begin only once the notification settings have been set.
 * The recording classes keep what the manager sends out so that order and counts can be compared.
 */
#include "foundation/application/ApplicationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/core/Debug.h"
#include "foundation/analytics/BaseAnalyticsSender.h"
#include "foundation/application/ILocalNotificationPlanner.h"
#include "platform/push/LocalNotifications.h"
#include "foundation/serialization/SaverAndLoader.h"
#include "platform/rx/ApplicationEvents.h"
#include "tests/foundation/application/TestAccount.h"

#include <gtest/gtest.h>

namespace {

using Common::Serialization::SaverAndLoader;
using Marivel::Application::ApplicationManager;
using Marivel::Application::ApplicationSettings;

TEST(ApplicationManager, StartsWithNoStageChosenAndKeepsTheCameraAcrossScenes) {
  engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
  engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
  // Only x is brought to zero by the constructor: 7 becomes 0, while y stays at 2.
  cameraObject->transform()->SetPosition({7.0f, 2.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<engine::Camera>();

  ApplicationManager manager(std::make_shared<apptest::TestAccount>(), ApplicationSettings{}, camera);
  EXPECT_EQ(manager.SelectedStageId, -1);
  EXPECT_EQ(cameraObject->transform()->Position().x, 0.0f);
  EXPECT_EQ(cameraObject->transform()->Position().y, 2.0f);

  engine::SceneManager::LoadScene("Next");
  EXPECT_EQ(manager.UICamera(), camera);
}

TEST(ApplicationManager, TellsTheLocalPlayerIgnoringCase) {
  // The account id has mixed case, so a match with "abc123" needs a comparison that ignores case.
  // A null camera is accepted by the constructor.
  ApplicationManager manager(std::make_shared<apptest::TestAccount>("AbC123"), ApplicationSettings{}, nullptr);
  EXPECT_TRUE(manager.IsMasterAccount("abc123"));
  EXPECT_FALSE(manager.IsMasterAccount("abc124"));
  EXPECT_FALSE(manager.IsMasterAccount(""));
}

TEST(ApplicationManager, EveryPauseResumeAndQuitSavesTheSettings) {
  ApplicationManager manager(std::make_shared<apptest::TestAccount>(), ApplicationSettings{}, nullptr);
  int backendSaves = 0;
  // Called once for each event. Pause, resume and quit below make three, so a resume counts as a
  // saving event too.
  manager.SetBackendUserDataSaver([&] { ++backendSaves; });
  manager.GetApplicationSettings().IsMusicOn = false;

  platform::rx::ApplicationEvents::Pause(true);
  auto stored = SaverAndLoader::Load<ApplicationSettings>("AppSettings");
  // Asserted rather than expected, since the next line dereferences the optional.
  ASSERT_TRUE(stored.has_value());
  EXPECT_FALSE(stored->IsMusicOn);

  // Changed between two events, so the stored 0.25 must come from one of the later saves and not
  // from the first pause.
  manager.GetApplicationSettings().Volume = 0.25f;
  platform::rx::ApplicationEvents::Pause(false);
  platform::rx::ApplicationEvents::Quit();
  EXPECT_FLOAT_EQ(SaverAndLoader::Load<ApplicationSettings>("AppSettings")->Volume, 0.25f);
  EXPECT_EQ(backendSaves, 3);
  // No notification settings yet: a pause is not counted.
  EXPECT_EQ(manager.PauseTryCount, 0);
}

// Keeps the type and data of each event in the order of sending; the other two arguments are
// dropped.
struct RecordingAnalytics : Marivel::Analytics::BaseAnalyticsSender {
  void SendEvent(Marivel::Analytics::AnalyticsEventType type, const std::string&, bool,
                 const Common::Serialization::Json& eventData) override {
    events.emplace_back(type, eventData);
  }
  std::vector<std::pair<Marivel::Analytics::AnalyticsEventType, Common::Serialization::Json>> events;
};

// Plays the part of the notification planner and counts separately how often it gets settings and
// how often it is asked to schedule. The difference between the two counts shows that the manager
// hands the settings over once and reuses them.
struct RecordingPlanner : Marivel::Application::ILocalNotificationPlanner {
  // Turns true with the first non-empty text, which tells the manager that the settings need not
  // be passed again.
  bool HasSettings() const override { return !settings.empty(); }
  void SetSettings(const std::string& json) override {
    settings = json;
    ++settingsHandedIn;
  }
  // Places exactly one real notification per call, so the size of the platform's scheduled list
  // reveals how many calls are still in effect. The channel is created first because the
  // notification refers to it by id.
  void ScheduleNotifications() override {
    platform::push::NotificationChannel channel;
    channel.id = "energy";
    platform::push::LocalNotifications::CreateChannel(channel);
    platform::push::LocalNotification notification;
    notification.channelId = "energy";
    platform::push::LocalNotifications::Schedule(notification);
    ++schedules;
  }
  std::string settings;
  int settingsHandedIn = 0;
  int schedules = 0;
};

TEST(ApplicationManager, BackendRecordSettersStoreAndLogWhatTheyAreGiven) {
  ApplicationManager manager(std::make_shared<apptest::TestAccount>(), ApplicationSettings{}, nullptr);
  engine::LogCapture log;
  manager.SetHPSettings(std::string(R"({"MaxHP":100})"));
  manager.SetLocalNotificationSettings(std::string(R"({"Notifications":[]})"));
  manager.SetInAppProductManager(std::string("{}"));
  // An absent record is logged as its label with nothing after it and reads back as an empty
  // optional, not as an empty string.
  manager.SetChatSettings(std::nullopt);
  // The second argument is the text that gets logged; the null pointer shows that the record
  // itself may be missing.
  manager.SetAdditionalLevelRewards(nullptr, "");
  for (const char* line : {R"(HPSettings: {"MaxHP":100})", R"(LocalNotificationSettings: {"Notifications":[]})",
                           "InAppProductManager: {}", "ChatSettings: ", "AdditionalLevelRewards: "}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
  }
  EXPECT_EQ(manager.HPSettings(), std::optional<std::string>(R"({"MaxHP":100})"));
  EXPECT_FALSE(manager.ChatSettings().has_value());
  // This record was never set, so it is still null.
  EXPECT_TRUE(manager.CurrencyRechargeRate() == nullptr);
}

TEST(ApplicationManager, PausesAreCountedAndPlannedOnceTheNotificationSettingsAreHere) {
  // The manager is never given this sender; its events arrive without any reference passed in this
  // test.
  auto analytics = std::make_shared<RecordingAnalytics>();
  analytics->Initialize();
  ApplicationManager manager(std::make_shared<apptest::TestAccount>(), ApplicationSettings{}, nullptr);
  auto planner = std::make_shared<RecordingPlanner>();
  manager.SetLocalNotificationPlanner(planner);

  // Before the login delivers the settings a pause only saves.
  platform::rx::ApplicationEvents::Pause(true);
  EXPECT_EQ(manager.PauseTryCount, 0);
  EXPECT_EQ(planner->settingsHandedIn, 0);
  EXPECT_TRUE(analytics->events.empty());

  manager.SetLocalNotificationSettings(std::string(R"({"Notifications":[]})"));
  platform::rx::ApplicationEvents::Pause(true);
  EXPECT_EQ(manager.PauseTryCount, 1);
  EXPECT_EQ(planner->settings, R"({"Notifications":[]})");
  EXPECT_EQ(platform::push::LocalNotifications::Scheduled().size(), 1u);

  // Resuming leaves the count at 1 but removes the planned notification, so reminders do not
  // appear while the player is in the game.
  platform::rx::ApplicationEvents::Pause(false);
  EXPECT_EQ(manager.PauseTryCount, 1);
  EXPECT_TRUE(platform::push::LocalNotifications::Scheduled().empty());

  platform::rx::ApplicationEvents::Pause(true);
  EXPECT_EQ(manager.PauseTryCount, 2);
  // Two counted pauses, yet the settings were handed in once and scheduling ran twice.
  EXPECT_EQ(planner->settingsHandedIn, 1);
  EXPECT_EQ(planner->schedules, 2);

  // Pause, resume and pause again make three events; the very first pause, before the settings,
  // sent none. The resume carries the count of the pause it ends, so the numbers run 1, 1, 2.
  ASSERT_EQ(analytics->events.size(), 3u);
  using Marivel::Analytics::AnalyticsEventType;
  EXPECT_EQ(analytics->events[0].first, AnalyticsEventType::SessionPaused);
  EXPECT_EQ(analytics->events[0].second["pause_try_count"], 1);
  EXPECT_EQ(analytics->events[1].first, AnalyticsEventType::SessionContinued);
  EXPECT_EQ(analytics->events[1].second["pause_try_count"], 1);
  EXPECT_EQ(analytics->events[2].second["pause_try_count"], 2);
}

TEST(ApplicationManager, MarkerFamilyComesFromTheLevelsLookupOfTheStagePlayed) {
  ApplicationManager manager(std::make_shared<apptest::TestAccount>(), ApplicationSettings{}, nullptr);
  engine::LogCapture log;
  // Without a lookup the answer is Bubble together with an error. The message names level 0
  // because StageId has not been set, unlike SelectedStageId, which starts at -1.
  EXPECT_EQ(manager.GetQTEType(), Marivel::QTEType::Bubble);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "ApplicationManager: no levels database to tell the marker family of level 0"));

  // Waterfall is returned for id 7 alone and differs from the Bubble fallback, so the result below
  // proves that StageId was passed to the lookup.
  manager.SetLevelQTETypeLookup(
      [](int id) { return id == 7 ? Marivel::QTEType::Waterfall : Marivel::QTEType::Reflect; });
  manager.StageId = 7;
  EXPECT_EQ(manager.GetQTEType(), Marivel::QTEType::Waterfall);
}

TEST(ApplicationManager, DebugBuildsUseTheDebugFlavour) {
  // The flag is switched between two calls of the same static function, so the mode must be worked
  // out on each call and not remembered.
  engine::Application::SetDebugBuild(true);
  EXPECT_EQ(ApplicationManager::GetDownloadMode(), Marivel::DownloadMode::Debug);
  engine::Application::SetDebugBuild(false);
  EXPECT_EQ(ApplicationManager::GetDownloadMode(), Marivel::DownloadMode::Release);
}

} // namespace

/*
 * Checks that scheduled notifications, their channel and their ids outlive a restart by way of a
 * storage file. A restart is played by Reset(), which clears the static state, followed by
 * SetStorageFile() on the same path, which loads the file again. Files that cannot be read leave
 * an empty schedule.
 */
#include "platform/push/LocalNotifications.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform::push {
namespace {

struct Storage : testing::Test {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("marivel-notifications-" + std::to_string(::getpid()));
  std::filesystem::path file = folder / "notifications.json";

  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The state is static, so it must be cleared or it would carry over into the next test.
    LocalNotifications::Reset();
    std::filesystem::remove_all(folder);
  }
};

TEST_F(Storage, Survives) {
  const auto now = std::chrono::system_clock::now();
  LocalNotifications::SetStorageFile(file);
  NotificationChannel channel;
  channel.id = "main";
  channel.name = "Game news";
  LocalNotifications::CreateChannel(channel);
  LocalNotifications::Schedule({"Soon", "due", "", "", now + std::chrono::seconds(5), "main"});
  LocalNotifications::Schedule({"Later", "tomorrow", "", "", now + std::chrono::hours(24), "main"});

  LocalNotifications::Reset(); // the game closes
  LocalNotifications::SetStorageFile(file);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
  ASSERT_NE(LocalNotifications::GetChannel("main"), nullptr);

  engine::LogCapture log;
  // Ten seconds on, only the one due after 5 s is delivered; it then leaves the schedule, so the
  // second call finds nothing.
  EXPECT_EQ(LocalNotifications::DeliverDue(now + std::chrono::seconds(10)), 1);
  EXPECT_EQ(LocalNotifications::DeliverDue(now + std::chrono::seconds(11)), 0);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].notification.title, "Later");

  // Ids go on from where the last run stopped, so a cancel never hits a newer notification.
  const int id = LocalNotifications::Schedule({"Next", "", "", "", now + std::chrono::hours(2), "main"});
  EXPECT_GT(id, LocalNotifications::Scheduled()[0].id);
  LocalNotifications::CancelAll();
  LocalNotifications::Reset();
  // The reload shows that the cancel reached the file too.
  LocalNotifications::SetStorageFile(file);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(Storage, Unreadable) {
  for (const char* text : {"{not json", R"({"scheduled": [{"title": "no id or time"}]})"}) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // it is loaded.
    std::ofstream(file) << text;
    LocalNotifications::SetStorageFile(file);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty()) << text;
    LocalNotifications::Reset();
  }
}

} // namespace
} // namespace platform::push

/*
 * Tests reading the notification settings from JSON text. The shipped file checks that real
 * content arrives in the right fields, a second text full of nulls and gaps shows which defaults
 * remain, and a table of broken texts shows that one bad record makes Read return nothing and log
 * where it failed.
 */
#include "backend/notifications/LocalNotificationSettings.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace Marivel;

// Reads the whole file into a string. If it cannot be opened the result is empty, and the test
// then fails at its first assertion.
std::string ShippedFile() {
  std::ifstream in(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Title_Data/LocalNotificationSettings.json");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether an error line mentions `text`.
bool LoggedError(const engine::LogCapture& log, std::string_view text) {
  for (const auto& entry : log.Entries()) {
    if (entry.level == engine::LogLevel::Error && entry.text.find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(LocalNotificationSettings, ReadsTheShippedFile) {
  const auto settings = LocalNotificationSettings::Read(ShippedFile());
  ASSERT_TRUE(settings);
  // The night runs from 22:00 to 09:00 and so crosses midnight: a start later than the end is
  // valid input.
  EXPECT_EQ(settings->NightBannedPeriod.Start, (SimpleTime{22, 0, 0}));
  EXPECT_EQ(settings->NightBannedPeriod.End, (SimpleTime{9, 0, 0}));
  EXPECT_EQ(settings->MorningBannedPeriod.End, (SimpleTime{10, 0, 0}));
  ASSERT_EQ(settings->Notifications.size(), 4u);
  const LocalNotificationModel& comeBack = settings->Notifications[1];
  EXPECT_EQ(comeBack.Type, LocalNotificationType::ComeBack2);
  EXPECT_EQ(comeBack.PriorityGroup, "ComeBack");
  // 259200 seconds are three days of 86400.
  EXPECT_DOUBLE_EQ(comeBack.TimeOffsetSec, 259200.0);
  EXPECT_EQ(comeBack.TargetChannel, "marivel_channel");
  EXPECT_EQ(settings->Notifications[3].Type, LocalNotificationType::DailyRewardsAvailable);
  ASSERT_EQ(settings->Channels.size(), 1u);
  EXPECT_EQ(settings->Channels[0].Id, "marivel_channel");
  EXPECT_TRUE(settings->Channels[0].EnableVibration);
  EXPECT_EQ(settings->Channels[0].VibrationPattern, (std::vector<std::int64_t>{0, 250, 250, 250}));
}

TEST(LocalNotificationSettings, NullsAndMissingMembersKeepTheDefaults) {
  // Null and absent are treated alike. In the morning period Hour 9 is taken while the null Minute
  // stays 0, which gives 09:00:00, and the null night period keeps its default times.
  const auto settings = LocalNotificationSettings::Read(R"({
    "NightBannedPeriod": null,
    "MorningBannedPeriod": {"Start": {"Hour": 9, "Minute": null}},
    "Notifications": [{"Type": 4, "Title": null, "Priority": null, "IgnoreBannedTimePeriods": null}],
    "Channels": [{"Id": "main", "Importance": null, "VibrationPattern": null}]})");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->NightBannedPeriod.Start, SimpleTime{});
  EXPECT_EQ(settings->MorningBannedPeriod.Start, (SimpleTime{9, 0, 0}));
  ASSERT_EQ(settings->Notifications.size(), 1u);
  const LocalNotificationModel& note = settings->Notifications[0];
  // The file gives types as numbers, and 4 maps to this one.
  EXPECT_EQ(note.Type, LocalNotificationType::BlueEnergyRestored);
  // The title was null and the text absent; both keep the placeholder that the model starts with.
  EXPECT_EQ(note.Title, "Title");
  EXPECT_EQ(note.Text, "Text");
  EXPECT_EQ(note.Priority, 0);
  EXPECT_FALSE(note.IgnoreBannedTimePeriods);
  EXPECT_EQ(note.TargetChannel, "rondelia_channel");
  ASSERT_EQ(settings->Channels.size(), 1u);
  EXPECT_EQ(settings->Channels[0].Importance, 3);
  EXPECT_TRUE(settings->Channels[0].VibrationPattern.empty());
}

// A null Id counts as a missing one: unlike the members above, it has no default to fall back on.
TEST(LocalNotificationSettings, ABrokenRecordRefusesTheFileWithALogLine) {
  struct Case {
    const char* text;
    const char* logged;
  };
  for (const Case& c : {
           Case{R"({"Channels": [{"Title": "no id"}]})", "a channel has no Id"},
           Case{R"({"Channels": [{"Id": null}]})", "a channel has no Id"},
           Case{R"({"Notifications": [{"Type": 9}]})", "unknown notification type 9"},
           Case{R"({"Notifications": [{"Type": "Sometimes"}]})", "Notifications[0].Type"},
           Case{R"({"Notifications": [{"Priority": "high"}]})", "Notifications[0].Priority"},
           Case{R"({"NightBannedPeriod": {"Start": {"Hour": -1}}})", "NightBannedPeriod.Start.Hour"},
           Case{R"({"Channels": {"Id": "main"}})", "Channels"},
           Case{"[1]", "not a JSON object"},
           Case{"{", "LocalNotificationSettings cannot be read"},
       }) {
    SCOPED_TRACE(c.text);
    // One capture per case, so a line logged for an earlier text cannot satisfy a later one.
    engine::LogCapture log;
    EXPECT_FALSE(LocalNotificationSettings::Read(c.text));
    // For a wrong type the log names the path of the member, with the index for lists, as in
    // "Notifications[0].Type".
    EXPECT_TRUE(LoggedError(log, c.logged));
  }
}

} // namespace

/*
 * Tests when local notifications fire and which of them are scheduled. The first test feeds a
 * table of situations to the delay calculation, which takes the time, the offset and the energy as
 * arguments and needs no manager. The others run a manager with the clock fixed at noon UTC and
 * read the result back from the platform's list of scheduled notifications. That list and the
 * clock are static, so the fixture resets them around each test.
 */
#include "backend/notifications/PushNotificationsManager.h"

#include "engine/time/Clock.h"
#include "platform/push/LocalNotifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace Marivel;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// 2026-03-10 00:00 UTC plus a time of day.
std::chrono::system_clock::time_point At(hours h, minutes m = minutes(0)) {
  return std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + h + m;
}

// Sets whole hours only. A start above the end, as in Period(22, 9), stands for a period across
// midnight.
TimePeriod Period(int fromHour, int toHour) {
  TimePeriod period;
  period.Start.Hour = static_cast<std::uint16_t>(fromHour);
  period.End.Hour = static_cast<std::uint16_t>(toHour);
  return period;
}

LocalNotificationModel Note(LocalNotificationType type, double offset, bool ignoreBanned = false) {
  LocalNotificationModel model;
  model.Type = type;
  model.TimeOffsetSec = offset;
  model.IgnoreBannedTimePeriods = ignoreBanned;
  return model;
}

TEST(NotificationDelays, Delays) {
  // The rates are units per day: 86400 s / 120 gives the 720 s for blue energy.
  const std::vector<CurrencyRechargeRate> rates{{ResourceType::PE, 48}, {ResourceType::BE, 120}}; // 720 s a unit
  const std::vector<CurrencyRechargeRate> noBlue{{ResourceType::PE, 48}};
  struct Case {
    const char* name;
    TimePeriod night, morning;
    LocalNotificationModel notification;
    std::chrono::system_clock::time_point now;
    seconds localOffset;
    // Current and maximum energy, in that order. Left empty in the cases whose notification does
    // not depend on energy.
    std::optional<std::pair<int, int>> blue;
    const std::vector<CurrencyRechargeRate>* rates;
    double expected;
  };
  const TimePeriod none{};
  // Blue energy at 10 of 50 lacks 40 units, and 40 * 720 s = 28800 s. A full bar or a missing
  // recharge row gives -1, which means there is nothing to schedule. For "night then morning",
  // 21:00 plus 3 h is midnight, inside 22-09; moving to 09:00 lands in 09-10, so it moves on to
  // 10:00, 13 h after 21:00. The night therefore has to be applied before the morning.
  const Case cases[] = {
      {"blue 10 of 50",
       none,
       none,
       Note(LocalNotificationType::BlueEnergyRestored, 0),
       At(hours(12)),
       seconds(0),
       {{10, 50}},
       &rates,
       28800},
      {"blue full",
       Period(22, 9),
       Period(9, 10),
       Note(LocalNotificationType::BlueEnergyRestored, 0, true),
       At(hours(12)),
       seconds(0),
       {{50, 50}},
       &rates,
       -1},
      {"no blue recharge row",
       none,
       none,
       Note(LocalNotificationType::BlueEnergyRestored, 0),
       At(hours(12)),
       seconds(0),
       {{10, 50}},
       &noBlue,
       -1},
      {"daily at 23:00 UTC",
       none,
       none,
       Note(LocalNotificationType::DailyRewardsAvailable, 0),
       At(hours(23)),
       seconds(0),
       {},
       nullptr,
       3600},
      {"morning 06-09, 07:30",
       none,
       Period(6, 9),
       Note(LocalNotificationType::ComeBack1, 1800),
       At(hours(7)),
       seconds(0),
       {},
       nullptr,
       7200},
      {"wrapping morning 23-01, 23:30",
       none,
       Period(23, 1),
       Note(LocalNotificationType::ComeBack1, 1800),
       At(hours(23)),
       seconds(0),
       {},
       nullptr,
       7200},
      {"night then morning",
       Period(22, 9),
       Period(9, 10),
       Note(LocalNotificationType::ComeBack1, 3 * 3600),
       At(hours(21)),
       seconds(0),
       {},
       nullptr,
       13 * 3600},
      {"ignores banned periods",
       Period(22, 9),
       Period(9, 10),
       Note(LocalNotificationType::ComeBack1, 3 * 3600, true),
       At(hours(21)),
       seconds(0),
       {},
       nullptr,
       3 * 3600},
      {"local time decides",
       Period(22, 9),
       Period(9, 10),
       Note(LocalNotificationType::ComeBack1, 60),
       At(hours(20)),
       hours(3),
       {},
       nullptr,
       11 * 3600},
      {"outside every period",
       Period(22, 9),
       Period(9, 10),
       Note(LocalNotificationType::ComeBack2, 600),
       At(hours(12)),
       seconds(0),
       {},
       nullptr,
       600},
  };
  for (const auto& c : cases) {
    LocalNotificationSettings settings;
    settings.NightBannedPeriod = c.night;
    settings.MorningBannedPeriod = c.morning;
    // For "local time decides", 20:00 UTC with an offset of 3 h is 23:00 local. One minute later
    // is still night, so the delay runs to 10:00 local, which is 11 h.
    NotificationPlanningState state{c.now, c.localOffset, c.blue, c.rates};
    EXPECT_DOUBLE_EQ(settings.GetTimeOffsetForNotification(c.notification, state), c.expected) << c.name;
  }
}

// Keeps the time at 12:00 UTC with no local offset, so that fire times do not depend on when or
// where the tests run.
struct Planner : testing::Test {
  PushNotificationsManager manager;

  void SetUp() override {
    engine::Clock::SetUtcNow(At(hours(12)));
    engine::Clock::SetLocalOffset(seconds(0));
    platform::push::LocalNotifications::Reset();
  }
  // The clock is shared by the whole process; left fixed, it would stand still for tests that run
  // later.
  void TearDown() override { engine::Clock::UseSystemClock(); }

  // Titles in the platform's order, which the tests compare as well.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& scheduled : platform::push::LocalNotifications::Scheduled())
      titles.push_back(scheduled.notification.title);
    return titles;
  }
};

TEST_F(Planner, PriorityGroups) {
  LocalNotificationSettings settings;
  LocalNotificationsChannelModel channel;
  channel.Id = "main";
  settings.Channels = {channel};
  // Builds a member of one shared group. The members differ only in title, priority and delay, so
  // the title tells which of them won.
  auto member = [](const char* title, int priority, double offset) {
    LocalNotificationModel model = Note(LocalNotificationType::ComeBack1, offset);
    model.Title = title;
    model.PriorityGroup = "ComeBack";
    model.Priority = priority;
    model.TargetChannel = "main";
    return model;
  };
  LocalNotificationModel lone = Note(LocalNotificationType::ComeBack3, 60);
  lone.Title = "LONE";
  lone.TargetChannel = "main";
  // Of the group only the highest priority, FIVE, is scheduled. LONE has no group, so it does not
  // compete, and it comes first in the result although FIVE stands before it in the list.
  settings.Notifications = {member("ONE", 1, 60), member("FIVE", 5, 60), lone, member("THREE", 3, 60)};
  manager.SetLocalNotificationSettings(settings);
  manager.ScheduleNotifications();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"LONE", "FIVE"}));

  // The higher members skipped for a negative delay: the next one down is tried.
  settings.Notifications = {member("ONE", 1, 60), member("FIVE", 5, -1), member("THREE", 3, -1)};
  manager.SetLocalNotificationSettings(settings);
  manager.ScheduleNotifications();
  // LONE is gone as well: scheduling replaces the earlier set rather than adding to it.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"ONE"}));
  // THREE can be scheduled this time and beats ONE, so the search goes down by priority and stops
  // at the first member with a usable delay.
  settings.Notifications = {member("ONE", 1, 60), member("FIVE", 5, -1), member("THREE", 3, 60)};
  manager.SetLocalNotificationSettings(settings);
  manager.ScheduleNotifications();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"THREE"}));
}

TEST_F(Planner, OneSetPerPause) {
  std::ifstream in(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Title_Data/LocalNotificationSettings.json");
  manager.SetSettings(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ASSERT_TRUE(manager.HasSettings());
  manager.ScheduleNotifications();
  const auto first = Titles();
  EXPECT_FALSE(first.empty());
  // A second call without a change must leave the same list, or each pause would add another copy
  // of every notification.
  manager.ScheduleNotifications();
  EXPECT_EQ(Titles(), first);
  EXPECT_EQ(platform::push::LocalNotifications::Channels().size(), 1u);
  for (const auto& scheduled : platform::push::LocalNotifications::Scheduled()) {
    // A fire time at or before the fixed noon would mean that a negative or zero delay had been
    // let through.
    EXPECT_GT(scheduled.notification.fireTime, At(hours(12)));
  }
}

TEST_F(Planner, Unreadable) {
  for (const char* text :
       {"", "[1]", R"({"Notifications": [{"Type": "Sometimes"}]})", R"({"Channels": [{"Title": "no id"}]})"}) {
    // The manager starts without settings, and none of these texts may give it any: empty text, a
    // list in place of an object, and two objects with a bad record.
    manager.SetSettings(text);
    EXPECT_FALSE(manager.HasSettings()) << text;
  }
}

} // namespace

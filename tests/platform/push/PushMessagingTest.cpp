/*
 * Runs push delivery and local notifications through static interfaces, so handlers and channels
 * are shared state that no test object owns. Tokens and incoming messages wait until an engine
 * tick hands them to the subscribers, while scheduling and cancelling a notification take effect
 * at once. A channel has to be created before a notification can name it.
 */
#include "platform/push/LocalNotifications.h"
#include "platform/push/PushMessaging.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::push;

TEST(PushMessagingTest, TokenAndMessagesArriveOnLaterFrames) {
  std::vector<std::string> tokens;
  std::vector<PushMessage> messages;
  PushMessaging::AddTokenReceived([&](const std::string& token) { tokens.push_back(token); });
  PushMessaging::AddMessageReceived([&](const PushMessage& message) { messages.push_back(message); });
  PushMessage message;
  message.notification = PushNotification{"Friend request", "Ana wants to dance"};
  message.data = {{"NOTT", "FriendRequest"}, {"NSI", "ABC"}, {"CD", ""}, {"YT", "Yes"}, {"NT", "No"}};
  PushMessaging::DeliverMessage(message);
  // Neither subscribing nor delivering calls a handler inline. Both lists must stay empty until
  // Tick, or callers would be re-entered in the middle of their own set-up.
  EXPECT_TRUE(tokens.empty());
  EXPECT_TRUE(messages.empty());
  engine::Engine::Tick(0.016f);
  EXPECT_EQ(tokens, std::vector<std::string>{"local-push-token"});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].data.at("NSI"), "ABC");
  EXPECT_EQ(messages[0].notification->body, "Ana wants to dance");
}

TEST(LocalNotificationsTest, ScheduleNeedsAChannelAndCancelRemoves) {
  NotificationChannel channel;
  channel.id = "rondelia_channel";
  channel.name = "Main";
  channel.importance = Importance::High;
  LocalNotifications::CreateChannel(channel);
  const int first = LocalNotifications::Schedule({"Come back", "The stage waits", "", "", {}, "rondelia_channel"});
  const int second = LocalNotifications::Schedule({"Energy", "Full", "", "", {}, "rondelia_channel"});
  // An unregistered channel gives -1 and stores nothing, so the list below holds the two accepted
  // notifications, not three.
  EXPECT_EQ(LocalNotifications::Schedule({"Lost", "", "", "", {}, "no_channel"}), -1);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
  LocalNotifications::Cancel(first);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].id, second);
  LocalNotifications::CancelAll();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

} // namespace

/*
 * Checks that a friend request pushes a message only to the account that currently holds the
 * device. Two accounts register the same token in turn, and a third sends each a request. After
 * each request the test runs the frames and then looks at the messages its handler collected.
 */
#include "platform/playfab/local/PushRules.h"

#include "platform/push/PushMessaging.h"
#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using servertest::Session;

TEST(PushRules, ReachesReceiverOnly) {
  std::int64_t now = servertest::Start;
  auto server = std::make_shared<LocalServer>(servertest::ClockedSettings(now));
  Session first(server, "device-a");
  Session second(server, "device-b");
  Session sender(server, "device-c");
  std::vector<push::PushMessage> received;
  push::PushMessaging::SetDeviceToken("this-device");
  push::PushMessaging::AddMessageReceived([&](const push::PushMessage& message) { received.push_back(message); });
  // Both sessions register the same token, so the server has to decide which account owns it.
  auto registerHere = [](Session& session) {
    AndroidDevicePushNotificationRegistrationRequest request;
    request.DeviceToken = "this-device";
    EXPECT_TRUE(session.Call<EmptyResult>(&PlayFabClient::AndroidDevicePushNotificationRegistration, request).first);
  };
  registerHere(first);
  registerHere(second); // the device now belongs to the second account

  sender.Script("sendFriendRequest", nlohmann::json{{"FriendPlayFabId", first.Id()}});
  servertest::RunFrames();
  // The first account lost the token to the second, so a request to it must not reach this device.
  EXPECT_TRUE(received.empty());

  sender.Script("sendFriendRequest", nlohmann::json{{"FriendPlayFabId", second.Id()}});
  servertest::RunFrames();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].data.at("NOTT"), PushRules::FriendRequestType);
  EXPECT_EQ(received[0].data.at("NSI"), sender.Id());
  EXPECT_EQ(received[0].data.at("YT"), "Accept");

  // A request that changes nothing (already asked) sends nothing.
  sender.Script("sendFriendRequest", nlohmann::json{{"FriendPlayFabId", second.Id()}});
  servertest::RunFrames();
  EXPECT_EQ(received.size(), 1u);
}

} // namespace
} // namespace platform::playfab

/*
 * Checks how the invite and friend-request payloads read the custom data of a push message, and
 * what the invite's two buttons do. Initialize takes the custom data as its last text and returns
 * whether the payload is accepted; the parsed data and the button actions are then taken from the
 * same object.
 */
#include "backend/push/FirebaseFriendRequestNotificationData.h"
#include "backend/push/FirebaseInviteRequestNotificationData.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Marivel {
namespace {

TEST(PushPayload, AnInviteNamesItsRoomUnderEitherKey) {
  struct Case {
    const char* customData;
    bool shown;
    std::optional<std::string> room;
  };
  // Empty text is accepted and leaves no custom data, but a room that is a number, an empty room
  // name or broken JSON refuses the whole payload.
  const Case cases[] = {
      {R"({"CDR":"Night"})", true, "Night"}, {R"({"Room":"Night"})", true, "Night"}, {"", true, std::nullopt},
      {R"({"CDR":3})", false, std::nullopt}, {R"({"CDR":""})", false, std::nullopt}, {"{room", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customData);
    FirebaseInviteRequestNotificationData invite;
    EXPECT_EQ(invite.Initialize("T", "M", "PF-ANA", "Y", "N", c.customData), c.shown);
    ASSERT_EQ(invite.CustomData().has_value(), c.room.has_value());
    if (c.room) {
      EXPECT_EQ(invite.CustomData()->Room, *c.room);
    }
  }
}

TEST(PushPayload, AcceptingAnInviteJoinsTheSendersRoom) {
  std::string joined;
  FirebaseInviteRequestNotificationData::SetRoomInviteAcceptor(
      [&](const std::string& sender, const std::string& room) { joined = sender + "/" + room; });
  FirebaseInviteRequestNotificationData invite;
  ASSERT_TRUE(invite.Initialize("T", "M", "PF-ANA", "Y", "N", R"({"CDR":"Night"})"));
  engine::LogCapture log;
  invite.YesAction();
  EXPECT_EQ(joined, "PF-ANA/Night");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CustomData: Room: Night"));
  // Cleared so that a join made by NoAction would show up as text.
  joined.clear();
  invite.NoAction();
  EXPECT_TRUE(joined.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No button pressed!"));
}

TEST(PushPayload, AFriendRequestsCustomDataIsAJsonText) {
  FirebaseFriendRequestNotificationData request;
  ASSERT_TRUE(request.Initialize("T", "M", "PF-KAI", "Y", "N", R"("from the club")"));
  EXPECT_EQ(request.CustomData(), std::optional<std::string>("from the club"));
  // Initializing the same object again with empty text must drop the value from the first call.
  ASSERT_TRUE(request.Initialize("T", "M", "PF-KAI", "Y", "N", ""));
  EXPECT_FALSE(request.CustomData().has_value());
}

} // namespace
} // namespace Marivel

/*
 * Checks which room invites are listed, which can be accepted, and how their time is written. An
 * invite is a friend's tag that names a room; RoomInvites reads the friends from the account held
 * by the registered application and hands an accepted invite to the joiner callback. The last test
 * puts a real lobby behind that callback and follows the invite into the room.
 */
#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "multiplayer/invites/RoomInvites.h"
#include "progression/account/PlayerAccount.h"
#include "tests/multiplayer/lobby/LobbyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Marivel::Testing {
namespace {

// A null room becomes a JSON null, a tag without an invite. The time is in milliseconds, and
// 86400000 of them are one day.
std::string Tag(bool accepted, const char* room, bool expired) {
  nlohmann::json tag{{"FriendPlayFabId", "me"}, {"Time", 86400000},     {"IsRequestee", false},
                     {"IsAccepted", accepted},  {"IsExpired", expired}, {"Count", 1}};
  tag["Room"] = room != nullptr ? nlohmann::json(room) : nlohmann::json();
  return tag.dump();
}

// The app's account holds these friends.
void HoldFriends(std::shared_ptr<PlayerAccount> account, std::vector<FriendInfoModel> friends) {
  account->SetFriends(std::move(friends));
  Common::Container::ContainerManager::AddOrReplace<Application::ApplicationManager>(
      std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr));
}

// One friend for each outcome: Ann has a current invite, Bo is a friend without one, Cy's has
// expired, Di names a room but is not accepted, and Ed has no tag at all.
std::vector<FriendInfoModel> SomeFriends() {
  return {FriendInfoModel{"A", true, "Ann", {Tag(true, "Night", false)}},
          FriendInfoModel{"B", true, "Bo", {Tag(true, nullptr, false)}},
          FriendInfoModel{"C", true, "Cy", {Tag(true, "Old", true)}},
          FriendInfoModel{"D", false, "Di", {Tag(false, "Sneaky", false)}}, FriendInfoModel{"E", true, "Ed", {}}};
}

TEST(RoomInvites, ListsTheInvitesOfAcceptedFriendsExpiredToo) {
  std::vector<std::string> listed;
  for (const RoomInviteData& invite : RoomInvites::Listed(SomeFriends())) {
    listed.push_back(invite.SenderId + ":" + *invite.Tags.Room + (invite.Tags.IsExpired ? ":expired" : ""));
  }
  // The expired invite is listed and marked. Bo, Di and Ed are left out, so reading the room of a
  // listed invite without a check is fine.
  EXPECT_EQ(listed, (std::vector<std::string>{"A:Night", "C:Old:expired"}));
}

TEST(RoomInvites, OnlyACurrentInviteOfAFriendJoins) {
  HoldFriends(std::make_shared<PlayerAccount>("Me"), SomeFriends());
  std::vector<std::string> joined;
  RoomInvites::SetJoiner(
      [&](const std::string& sender, const std::string& room) { joined.push_back(sender + ":" + room); });
  engine::LogCapture log;
  struct Case {
    const char* sender;
    const char* room;
    bool accepted;
  };
  // In turn: expired, not an accepted friend, a room other than the one in the invite, and an
  // unknown sender. The last one is valid, since "a" finds Ann without regard to case, and the
  // joiner receives her stored id "A".
  for (const Case& c : {Case{"C", "Old", false}, Case{"D", "Sneaky", false}, Case{"A", "Elsewhere", false},
                        Case{"Z", "Night", false}, Case{"a", "Night", true}}) {
    SCOPED_TRACE(c.sender);
    EXPECT_EQ(RoomInvites::Accept(c.sender, c.room), c.accepted);
  }
  EXPECT_EQ(joined, std::vector<std::string>{"A:Night"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The invite of C to room Old has expired; it is not accepted"));
}

TEST(RoomInvites, ReceivedTimeIsUtcInTheLanguagesShortForms) {
  Localization::LocalizationManager::Initialize(engine::SystemLanguage::English, {});
  // One day after the epoch is midnight on 2 January 1970: 12:00 AM in English, 00:00 in Russian.
  // Adding 13 hours and 5 minutes gives 1:05 PM.
  EXPECT_EQ(RoomInvites::ReceivedText(86400000), "1/2/1970 at 12:00 AM");
  EXPECT_EQ(RoomInvites::ReceivedText(86400000 + 13 * 3600000 + 5 * 60000), "1/2/1970 at 1:05 PM");
  Localization::LocalizationManager::Initialize(engine::SystemLanguage::Russian, {});
  EXPECT_EQ(RoomInvites::ReceivedText(86400000), "02.01.1970 at 00:00");
}

TEST_F(Lobbies, AcceptedInviteJoinsTheFriendsPrivateRoom) {
  InLobby(a);
  a.lobby->SetCurrentRoomModel(settings.Rooms[0]);
  a.lobby->CreatePrivateRoom(settings.Rooms[0].RoomName, std::string("Night"), 0, 1000);
  Pump();
  ASSERT_TRUE(a.lobby->InRoom());
  // The tag carries the name that the client reports for the room, and the test compares Bs room
  // with that same name at the end.
  const std::string room = a.client->CurrentRoom()->Name;
  // The application now holds the account of b, so the invite is looked up among b's friends,
  // where a is the sender.
  HoldFriends(b.account, {FriendInfoModel{a.account->PlayFabId(), true, "a", {Tag(true, room.c_str(), false)}}});
  RoomInvites::SetJoiner(
      [&](const std::string& sender, const std::string& name) { b.lobby->AcceptRoomInvite(sender, name); });
  ASSERT_TRUE(RoomInvites::Accept(a.account->PlayFabId(), room));
  // Joining takes several exchanges with the server, so up to ten pumps are allowed and the loop
  // ends as soon as b is in.
  for (int i = 0; i < 10 && !b.lobby->InRoom(); ++i) {
    Pump();
  }
  ASSERT_TRUE(b.lobby->InRoom());
  EXPECT_EQ(b.client->CurrentRoom()->Name, room);
}

} // namespace
} // namespace Marivel::Testing

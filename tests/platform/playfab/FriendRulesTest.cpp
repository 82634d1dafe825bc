/*
 * Plays friend requests, dancer lending and room invites between three players on one local server
 * whose clock the tests move. A request from one player creates a record on both friend lists, and
 * accepting or rejecting it changes both, so the tests read the state from each side through the
 * record's tag. Lending a dancer and inviting to a room build on an accepted request, while seeing
 * a friend's dancers needs just the record.
 */
#include "platform/playfab/local/FriendRules.h"

#include "platform/playfab/client/PlayFabTime.h"
#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using servertest::ClockedSettings;
using servertest::Day;
using servertest::Session;

class FriendRulesTest : public ::testing::Test {
protected:
  // Looks up friendId in the owner's friends list and parses the record's first tag, which is JSON
  // in a string. The result is null when there is no such record, which is how the tests see that
  // a friendship is gone; a list call without an answer also marks the test as failed.
  nlohmann::json Tag(Session& owner, const std::string& friendId) {
    const auto list = owner.Call<GetFriendsListResult>(&PlayFabClient::GetFriendsList, GetFriendsListRequest{}).first;
    if (!list) {
      ADD_FAILURE() << "the friends list did not answer";
      return nullptr;
    }
    for (const auto& record : list->Friends) {
      if (record.FriendPlayFabId == friendId) return nlohmann::json::parse(record.Tags.at(0));
    }
    return nullptr;
  }
  // A refused friend request is still an answered script call, with the backend's code nested
  // inside its Error. No answer or a null Error counts as 0.
  int ErrorCode(const std::optional<nlohmann::json>& answer) {
    if (!answer || (*answer)["Error"].is_null()) return 0;
    return (*answer)["Error"]["apiErrorInfo"]["apiError"]["errorCode"].get<int>();
  }
  nlohmann::json Friend(const std::string& id) { return {{"FriendPlayFabId", id}}; }

  // The server takes its time from this variable, so adding to it moves the server's clock. It is
  // declared first so that it exists before the server and outlives it.
  std::int64_t now = servertest::Start;
  std::shared_ptr<LocalServer> server = std::make_shared<LocalServer>(ClockedSettings(now));
  Session ann{server, "ann"};
  Session bob{server, "bob"};
  Session cid{server, "cid"};
};

TEST_F(FriendRulesTest, RequestsAreRefusedWithTheBackendsCodes) {
  // The rows share one server and run in order: the second and third are refused only because the
  // first one went through.
  const struct {
    Session* from;
    std::string to;
    int code;
  } cases[] = {
      {&ann, bob.Id(), 0},    {&ann, bob.Id(), 1183}, // already asked
      {&bob, ann.Id(), 1183},                         // asked the other way
      {&ann, ann.Id(), 1000}, {&ann, "nobody", 1001},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorCode(c.from->Script("sendFriendRequest", Friend(c.to))), c.code) << c.to;
  // The defaults are the opposite of the expected values, so a tag without the field fails the
  // check instead of passing by chance.
  EXPECT_EQ(Tag(ann, bob.Id()).value("IsRequestee", false), true);
  EXPECT_EQ(Tag(bob, ann.Id()).value("IsRequestee", true), false);
  EXPECT_EQ(Tag(bob, ann.Id())["IsAccepted"], false);
}

TEST_F(FriendRulesTest, OnlyTheReceiverAcceptsAndRejectingRemovesBothRecords) {
  ann.Script("sendFriendRequest", Friend(bob.Id()));
  // Ann sent the request, so her own accept is answered with false and leaves it open for Bob's on
  // the next line.
  EXPECT_EQ(*ann.Script("acceptFriendRequest", Friend(bob.Id())), false);
  EXPECT_EQ(*bob.Script("acceptFriendRequest", Friend(ann.Id())), true);
  EXPECT_EQ(Tag(ann, bob.Id())["IsAccepted"], true);
  EXPECT_EQ(Tag(bob, ann.Id())["IsAccepted"], true);
  // A friend's dancer can now be lent for a level.
  EXPECT_EQ(
      (*ann.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}, {"FriendPlayFabId", bob.Id()}}))["CanStart"],
      true);

  // Rejecting also ends a friendship that was already accepted, and the sender may do it. With
  // both records gone, Bob's reject afterwards finds nothing and gets false.
  EXPECT_EQ(*ann.Script("rejectFriendRequest", Friend(bob.Id())), true);
  EXPECT_TRUE(Tag(ann, bob.Id()).is_null());
  EXPECT_TRUE(Tag(bob, ann.Id()).is_null());
  EXPECT_EQ(*bob.Script("rejectFriendRequest", Friend(ann.Id())), false);
}

TEST_F(FriendRulesTest, DancersAreShownToPlayersOnTheFriendList) {
  bob.Script("grantDefaultCharacters");
  bob.SaveHeld("PlayerCharacters", "Character");
  ann.Script("sendFriendRequest", Friend(bob.Id()));
  // The request is not accepted yet: being on the list is enough to see the dancers. Bob may read
  // his own, and Cid, who is on no list, gets an empty array and no error.
  EXPECT_EQ(ann.Script("getAllPlayerCharacters", nlohmann::json{{"PlayerPlayFabId", bob.Id()}})->size(), 2u);
  EXPECT_EQ(bob.Script("getAllPlayerCharacters", nlohmann::json{{"PlayerPlayFabId", bob.Id()}})->size(), 2u);
  EXPECT_TRUE(cid.Script("getAllPlayerCharacters", nlohmann::json{{"PlayerPlayFabId", bob.Id()}})->empty());
}

TEST_F(FriendRulesTest, RoomInvitesGoToFriendsAndCanBeExpiredAndDeleted) {
  ann.Script("sendFriendRequest", Friend(bob.Id()));
  EXPECT_EQ(*ann.Script("sendInviteRequest", nlohmann::json{{"FriendPlayFabId", bob.Id()}, {"Room", "room-1"}}),
            false); // not accepted yet
  bob.Script("acceptFriendRequest", Friend(ann.Id()));
  // An accepted friend is not enough without a room, and a room is not enough without a friend;
  // each of these two requests lacks one of them.
  EXPECT_EQ(*ann.Script("sendInviteRequest", nlohmann::json{{"FriendPlayFabId", bob.Id()}, {"Room", nullptr}}), false);
  EXPECT_EQ(*ann.Script("sendInviteRequest", nlohmann::json{{"FriendPlayFabId", cid.Id()}, {"Room", "room-1"}}), false);
  EXPECT_EQ(*ann.Script("sendInviteRequest", nlohmann::json{{"FriendPlayFabId", bob.Id()}, {"Room", "room-1"}}), true);

  auto invites = *bob.Script("getAllInvites");
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_EQ(invites[0]["SenderId"], ann.Id());
  EXPECT_EQ(invites[0]["Tags"]["Room"], "room-1");
  EXPECT_EQ(invites[0]["Tags"]["IsExpired"], false);
  EXPECT_EQ(Tag(bob, ann.Id())["Room"], "room-1"); // the game reads it from the friend list too
  // Invites are listed for the player who received them, not for the sender.
  EXPECT_TRUE(ann.Script("getAllInvites")->empty());

  // The sender expires an invite by naming the receiver, and it stays in the list with its mark.
  // The receiver deletes it by naming the sender, which takes it out of the list.
  ann.Script("expireInvite", Friend(bob.Id()));
  EXPECT_EQ((*bob.Script("getAllInvites"))[0]["Tags"]["IsExpired"], true);
  bob.Script("deleteInvite", Friend(ann.Id()));
  EXPECT_TRUE(bob.Script("getAllInvites")->empty());
  EXPECT_EQ(Tag(bob, ann.Id())["IsAccepted"], true); // still friends
}

TEST_F(FriendRulesTest, LentDancersResetOncePerDay) {
  ann.Script("sendFriendRequest", Friend(bob.Id()));
  bob.Script("acceptFriendRequest", Friend(ann.Id()));
  // The first call of a player refreshes at once and sets the next refresh time, which must lie
  // ahead of the server's clock.
  const auto first = *ann.Script("tryRefreshFriendsCharacterUsage");
  EXPECT_EQ(first["WasRefreshed"], true);
  EXPECT_GT(*ParseUtc(first["NextRefreshTime"].get<std::string>()), now);
  ann.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}, {"FriendPlayFabId", bob.Id()}});
  EXPECT_EQ(ann.ReadOnly("FriendsAskedForHelp"), nlohmann::json::array({bob.Id()}));
  // Asked again with the clock unmoved, the script must leave the list alone, or Bob could be lent
  // twice in a day.
  EXPECT_EQ((*ann.Script("tryRefreshFriendsCharacterUsage"))["WasRefreshed"], false);
  EXPECT_EQ(ann.ReadOnly("FriendsAskedForHelp").size(), 1u);
  now += Day;
  EXPECT_EQ((*ann.Script("tryRefreshFriendsCharacterUsage"))["WasRefreshed"], true);
  EXPECT_TRUE(ann.ReadOnly("FriendsAskedForHelp").empty());
}

} // namespace
} // namespace platform::playfab

/*
 * Checks how the friends list is refreshed from the server into the player account, and how a
 * friend's accepted state is read from its tags. The refresh tests use a logged-in session plus
 * other accounts on the same server, and run frames until each callback arrives, since every step
 * builds on the server state left by the one before.
 */
#include "backend/friends/FriendsListLoader.h"

#include "backend/user/PlayFabUserManager.h"
#include "platform/playfab/client/PlayFabClient.h"
#include "tests/backend/user/PlayerBackendSession.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using backendtest::PlayerBackendSession;
using backendtest::RunUntil;
using Marivel::PlayFabUserManager;
namespace pf = platform::playfab;

using OtherPlayer = backendtest::OtherPlayer;

TEST(FriendsListLoader, NoFriendsGiveAnEmptyListAndOneCallback) {
  PlayerBackendSession session;
  // A friend the server does not know is put in first, so the empty list at the end proves that
  // the refresh replaces old entries and does not just add to them.
  session.account->SetFriends({Marivel::FriendInfoModel{"stale", true, "", {}}});
  int callbacks = 0;
  PlayFabUserManager::RefreshFriendsList([&] { ++callbacks; });
  ASSERT_TRUE(RunUntil([&] { return callbacks > 0; }));
  // Extra frames after the first callback, so that a second one would be counted.
  for (int i = 0; i < 5; ++i) {
    engine::HeadlessDriver::Frames(1);
  }
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(session.account->Friends.empty());
}

TEST(FriendsListLoader, StoresEveryFriendWithItsStateAndDancers) {
  PlayerBackendSession session;
  OtherPlayer accepted(session.server, "friend-accepted");
  OtherPlayer asked(session.server, "friend-asked");
  // Both ask the local player, who accepts one of them.
  accepted.Run("sendFriendRequest", {{"FriendPlayFabId", session.login.PlayFabId}});
  asked.Run("sendFriendRequest", {{"FriendPlayFabId", session.login.PlayFabId}});
  bool accept = false;
  pf::ExecuteCloudScriptRequest request;
  request.FunctionName = "acceptFriendRequest";
  request.FunctionParameter = nlohmann::json{{"FriendPlayFabId", accepted.playFabId}};
  // Sent through the game's own client, so it is the local player who accepts. The refresh has to
  // wait for the answer, or it could still read both requests as pending.
  Marivel::PlayFabApi::Client()->ExecuteCloudScript(
      request, [&](const pf::ExecuteCloudScriptResult&) { accept = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return accept; }));

  bool done = false;
  PlayFabUserManager::RefreshFriendsList([&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_EQ(session.account->Friends.size(), 2u);
  for (const auto& model : session.account->Friends) {
    // The flag must be true for the accepted friend and false for the other, whatever order the
    // list has.
    EXPECT_EQ(model.IsAccepted, model.FriendPlayFabId == accepted.playFabId) << model.FriendPlayFabId;
    // Neither has saved dancers yet: an empty dancer list, not a missing friend.
    EXPECT_TRUE(Marivel::FriendsListLoader::FriendCharacters(model.FriendPlayFabId).empty());
  }
}

TEST(FriendsListLoader, ReadsTheStateFromTheFirstTag) {
  struct Case {
    std::vector<std::string> tags;
    bool accepted;
  };
  // Only the first tag decides: in the third case a true in the second tag does not override the
  // false before it. No tags, or a tag that is not JSON, mean not accepted.
  const Case cases[] = {
      {{}, false},
      {{R"({"IsAccepted": true, "IsRequestee": false})"}, true},
      {{R"({"IsAccepted": false})", R"({"IsAccepted": true})"}, false},
      {{"not json"}, false},
  };
  for (const auto& c : cases) {
    pf::FriendInfo record;
    record.Tags = c.tags;
    EXPECT_EQ(Marivel::FriendsListLoader::IsAccepted(record), c.accepted);
  }
}

} // namespace

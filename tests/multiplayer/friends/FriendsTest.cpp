#include "tests/multiplayer/friends/FriendsBackend.h"

#include "engine/core/TemplateRegistry.h"
#include "foundation/dialogs/DialogManager.h"
#include "multiplayer/friends/FriendActions.h"
#include "multiplayer/friends/FriendEntry.h"
#include "multiplayer/friends/FriendsListPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Marivel::Testing {
namespace {

using backendtest::OtherPlayer;
using backendtest::RunUntil;

std::vector<std::string> Ids(const std::vector<FriendEntry>& entries) {
  std::vector<std::string> ids;
  for (const auto& entry : entries) ids.push_back(entry.Id());
  return ids;
}

TEST(Friends, RequestTagsGiveTheState) {
  struct Case {
    const char* tag;
    std::optional<FriendState> state;
  };
  const Case cases[] = {
      {R"({"FriendPlayFabId":"B","Time":5,"IsRequestee":true,"IsAccepted":false,"Room":null})",
       FriendState::RequestSent},
      {R"({"FriendPlayFabId":"B","Time":5,"IsRequestee":false,"IsAccepted":false})", FriendState::RequestReceived},
      {R"({"FriendPlayFabId":"B","IsRequestee":true,"IsAccepted":true,"Count":2})", FriendState::Friend},
      {"not json", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const auto request = PendingFriendRequest::FromTag(c.tag);
    ASSERT_EQ(request.has_value(), c.state.has_value());
    if (request) {
      EXPECT_EQ(request->State(), *c.state);
    }
  }
  // A record without a readable tag is left out of the lists, not guessed.
  const FriendsByState lists = FriendsByState::Of({FriendInfoModel{"X", true, "X", {}}});
  EXPECT_TRUE(lists.All.empty());
}

TEST(Friends, RequestsMoveBetweenStatesOnTheBackend) {
  FriendsBackend backend;
  OtherPlayer bo(backend.session.server, "bo");
  OtherPlayer cy(backend.session.server, "cy");
  bo.Run("sendFriendRequest", {{"FriendPlayFabId", backend.Me()}});
  ASSERT_TRUE(backend.RunMine("sendFriendRequest", cy.playFabId));
  ASSERT_TRUE(backend.Refresh());
  FriendsByState lists = FriendsByState::OfAccount();
  EXPECT_EQ(Ids(lists.Received), std::vector<std::string>{bo.playFabId});
  EXPECT_EQ(Ids(lists.Sent), std::vector<std::string>{cy.playFabId});
  EXPECT_TRUE(lists.Accepted.empty());

  // Only a received request can be accepted; only a friend removed; a stranger nothing.
  const auto never = [] { ADD_FAILURE() << "no backend call expected"; };
  EXPECT_FALSE(FriendActions::Accept(cy.playFabId, never, never));
  EXPECT_FALSE(FriendActions::Accept("stranger", never, never));
  EXPECT_FALSE(FriendActions::Remove(bo.playFabId, never, never));
  EXPECT_FALSE(FriendActions::Invite(bo.playFabId, "room", never, never));

  bool done = false;
  ASSERT_TRUE(FriendActions::Accept(
      bo.playFabId, [&] { done = true; }, nullptr));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  lists = FriendsByState::OfAccount();
  EXPECT_EQ(Ids(lists.Accepted), std::vector<std::string>{bo.playFabId});
  EXPECT_TRUE(lists.Received.empty());

  done = false;
  ASSERT_TRUE(FriendActions::Remove(
      bo.playFabId, [&] { done = true; }, nullptr));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  lists = FriendsByState::OfAccount();
  EXPECT_EQ(lists.Find(bo.playFabId), nullptr);
  EXPECT_EQ(Ids(lists.All), std::vector<std::string>{cy.playFabId});
}

class FriendsDialog : public testing::Test {
protected:
  FriendsListPopup* Open() {
    FriendsListPopup::RegisterTemplate();
    engine::GameObject* made = engine::TemplateRegistry::Instantiate(
        std::string(DialogManager::PATH) + "/" + DialogManager::DialogClassName<FriendsListPopup>(), nullptr);
    auto* popup = made->GetComponent<FriendsListPopup>();
    EXPECT_TRUE(RunUntil([&] { return popup->FriendsListLoaded(); }));
    return popup;
  }
  FriendsBackend backend;
};

TEST_F(FriendsDialog, EmptyTabsShowTheMarkerAndRowsShowTheirButtons) {
  OtherPlayer bo(backend.session.server, "bo");
  bo.Run("sendFriendRequest", {{"FriendPlayFabId", backend.Me()}});
  FriendsListPopup* popup = Open();
  EXPECT_TRUE(popup->Rows().empty());
  EXPECT_TRUE(popup->NoPlayerMarker()->ActiveSelf());

  popup->SelectTab(FriendsListPopup::Tab::Received);
  ASSERT_EQ(popup->Rows().size(), 1u);
  EXPECT_FALSE(popup->NoPlayerMarker()->ActiveSelf());
  FriendInfoView* row = popup->Rows()[0];
  EXPECT_TRUE(row->AcceptButton()->gameObject()->ActiveSelf());
  EXPECT_TRUE(row->RejectButton()->gameObject()->ActiveSelf());
  EXPECT_FALSE(row->RemoveButton()->gameObject()->ActiveSelf());
  EXPECT_FALSE(row->InviteButton()->gameObject()->ActiveSelf());

  // Accepting blocks the dialog until the refreshed list is in; the friend then shows on the
  // friends tab, with remove, and invite only while in a private room.
  row->AcceptButton()->OnClick().Invoke();
  EXPECT_TRUE(popup->Blocker()->ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return !popup->Blocker()->ActiveSelf(); }));
  EXPECT_TRUE(popup->Rows().empty());
  EXPECT_TRUE(popup->NoPlayerMarker()->ActiveSelf());
  FriendsListPopup::SetPrivateRoomLookup([] { return std::string("Night"); });
  popup->SelectTab(FriendsListPopup::Tab::Friends);
  ASSERT_EQ(popup->Rows().size(), 1u);
  EXPECT_TRUE(popup->Rows()[0]->RemoveButton()->gameObject()->ActiveSelf());
  EXPECT_TRUE(popup->Rows()[0]->InviteButton()->gameObject()->ActiveSelf());
  EXPECT_FALSE(popup->Rows()[0]->AcceptButton()->gameObject()->ActiveSelf());
  FriendsListPopup::SetPrivateRoomLookup([] { return std::string(); });
  popup->SelectTab(FriendsListPopup::Tab::Sent);
  popup->SelectTab(FriendsListPopup::Tab::Friends);
  EXPECT_FALSE(popup->Rows()[0]->InviteButton()->gameObject()->ActiveSelf());
}

} // namespace
} // namespace Marivel::Testing

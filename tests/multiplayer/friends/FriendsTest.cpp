/*
 * Covers friends from the stored tag to the dialog. A tag gives a request its state,
 * FriendsByState sorts the account's friends by it, FriendActions allows or refuses an action by
 * that sorting, and the popup shows one tab of it with the fitting buttons. Other players are real
 * accounts on the local backend, so a change made by one side has to be read again before the
 * other side sees it. Calls there finish later, which is why the tests wait with RunUntil.
 */
#include "tests/multiplayer/friends/FriendsBackend.h"

#include "engine/assets/AssetProviders.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/dialogs/DialogManager.h"
#include "multiplayer/friends/FriendActions.h"
#include "multiplayer/friends/FriendEntry.h"
#include "multiplayer/friends/FriendsListPopup.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Marivel::Testing {
namespace {

using backendtest::OtherPlayer;
using backendtest::RunUntil;

// Keeps the order of the entries, so comparing the result checks order as well as content.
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
  // IsAccepted decides first: the third tag is a friend although IsRequestee is true. Without it,
  // IsRequestee true means the player sent the request and false that they received it. Further
  // fields such as Count, or a null Room, do not disturb the reading.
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
    // Must stop the test on a mismatch, because the state is dereferenced just below.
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
  // Bo asks the player and the player asks Cy, which gives one received and one sent request. The
  // lists are filled only by the Refresh that follows.
  bo.Run("sendFriendRequest", {{"FriendPlayFabId", backend.Me()}});
  ASSERT_TRUE(backend.RunMine("sendFriendRequest", cy.playFabId));
  ASSERT_TRUE(backend.Refresh());
  FriendsByState lists = FriendsByState::OfAccount();
  EXPECT_EQ(Ids(lists.Received), std::vector<std::string>{bo.playFabId});
  EXPECT_EQ(Ids(lists.Sent), std::vector<std::string>{cy.playFabId});
  EXPECT_TRUE(lists.Accepted.empty());

  // Only a received request can be accepted; only a friend removed; a stranger nothing.
  const auto never = [] { ADD_FAILURE() << "no backend call expected"; };
  // The refusal is the return value: false comes back at once and neither callback runs. Cy's
  // request was sent by the player, so only Cy could accept it; Bo is not yet a friend, so there
  // is nobody to remove or invite.
  EXPECT_FALSE(FriendActions::Accept(cy.playFabId, never, never));
  EXPECT_FALSE(FriendActions::Accept("stranger", never, never));
  EXPECT_FALSE(FriendActions::Remove(bo.playFabId, never, never));
  EXPECT_FALSE(FriendActions::Invite(bo.playFabId, "room", never, never));

  bool done = false;
  ASSERT_TRUE(FriendActions::Accept(
      bo.playFabId, [&] { done = true; }, nullptr));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  // No Refresh is needed here: the action reports done after the account's friend list has been
  // read again.
  lists = FriendsByState::OfAccount();
  EXPECT_EQ(Ids(lists.Accepted), std::vector<std::string>{bo.playFabId});
  EXPECT_TRUE(lists.Received.empty());

  // The flag is still true from the accept. Without the reset the wait below would end before the
  // removal had happened.
  done = false;
  ASSERT_TRUE(FriendActions::Remove(
      bo.playFabId, [&] { done = true; }, nullptr));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  lists = FriendsByState::OfAccount();
  // A removed friend leaves every list and does not fall back to an open request. Cy's request is
  // untouched.
  EXPECT_EQ(lists.Find(bo.playFabId), nullptr);
  EXPECT_EQ(Ids(lists.All), std::vector<std::string>{cy.playFabId});
}

// The backend member logs the player in before a test body runs. Requests that should show must be
// made before Open, which returns once the popup has loaded its list.
class FriendsDialog : public testing::Test {
protected:
  FriendsListPopup* Open() {
    FriendsListPopup::RegisterTemplate();
    // The key is the dialog path, a slash and the class name, the name under which the template
    // was registered just before.
    engine::GameObject* made = engine::TemplateRegistry::Instantiate(
        std::string(DialogManager::PATH) + "/" + DialogManager::DialogClassName<FriendsListPopup>(), nullptr);
    auto* popup = made->GetComponent<FriendsListPopup>();
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a pointer.
    EXPECT_TRUE(RunUntil([&] { return popup->FriendsListLoaded(); }));
    return popup;
  }
  FriendsBackend backend;
};

TEST_F(FriendsDialog, EmptyTabsShowTheMarkerAndRowsShowTheirButtons) {
  OtherPlayer bo(backend.session.server, "bo");
  bo.Run("sendFriendRequest", {{"FriendPlayFabId", backend.Me()}});
  FriendsListPopup* popup = Open();
  // The tab shown on opening has no rows although a request is waiting, so received requests do
  // not appear on it.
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
  // The blocker is up as soon as the click returns, before the backend has answered.
  EXPECT_TRUE(popup->Blocker()->ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return !popup->Blocker()->ActiveSelf(); }));
  // The received tab is still selected, and its only request has become a friend.
  EXPECT_TRUE(popup->Rows().empty());
  EXPECT_TRUE(popup->NoPlayerMarker()->ActiveSelf());
  FriendsListPopup::SetPrivateRoomLookup([] { return std::string("Night"); });
  popup->SelectTab(FriendsListPopup::Tab::Friends);
  ASSERT_EQ(popup->Rows().size(), 1u);
  EXPECT_TRUE(popup->Rows()[0]->RemoveButton()->gameObject()->ActiveSelf());
  EXPECT_TRUE(popup->Rows()[0]->InviteButton()->gameObject()->ActiveSelf());
  EXPECT_FALSE(popup->Rows()[0]->AcceptButton()->gameObject()->ActiveSelf());
  // An empty room name means that the player is in no private room.
  FriendsListPopup::SetPrivateRoomLookup([] { return std::string(); });
  // Going to another tab and back rebuilds the rows, and the rebuilt row asks the lookup again.
  popup->SelectTab(FriendsListPopup::Tab::Sent);
  popup->SelectTab(FriendsListPopup::Tab::Friends);
  EXPECT_FALSE(popup->Rows()[0]->InviteButton()->gameObject()->ActiveSelf());
}

// A file that cannot be opened gives an empty string here, not an error.
std::string CatalogData(const std::string& id) {
  std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Catalog_CustomData/" + id + ".json");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The player's held dancers written into their player document, as the game saves them.
void SaveHeldDancers(OtherPlayer& player) {
  // Only items of class Character are saved, each as its instance id and its catalog id. The list
  // travels as a string of JSON inside the script's parameters, hence the dump at the end.
  nlohmann::json records = nlohmann::json::array();
  bool done = false;
  player.client.GetUserInventory(
      platform::playfab::GetUserInventoryRequest{},
      [&](const platform::playfab::GetUserInventoryResult& result) {
        for (const auto& item : result.Inventory) {
          if (item.ItemClass == "Character") records.push_back({{"IId", item.ItemInstanceId}, {"Id", item.ItemId}});
        }
        done = true;
      },
      nullptr);
  ASSERT_TRUE(RunUntil([&] { return done; }));
  player.Run("saveDataToFireBase", {{"UserSubUrl", "PlayerCharacters"}, {"ParameterJson", records.dump()}});
}

// A friend's avatar is the icon of their picked dancer of their own sex, read from their user data.
TEST_F(FriendsDialog, AFriendsAvatarIsTheirPickedDancerOfTheirSex) {
  ItemsCatalog::SetItems(std::vector<CatalogItem>{Entry("1001", "Character", CatalogData("1001")),
                                                  Entry("1002", "Character", CatalogData("1002"))});
  // Answers any key with an empty asset of that name, so icons load without files and the avatar
  // can be checked by its path alone.
  engine::AssetProviders::Register("icons", {[](std::string_view key) -> std::shared_ptr<const engine::Asset> {
                                               auto asset = std::make_shared<engine::Asset>();
                                               asset->kind = engine::AssetKind::Object;
                                               asset->key = std::string(key);
                                               return asset;
                                             },
                                             nullptr});
  OtherPlayer bo(backend.session.server, "bo");
  OtherPlayer cy(backend.session.server, "cy");
  // The order matters: dancers must be granted before they can be read from the inventory and
  // saved, and a request must exist before the player can accept it.
  for (OtherPlayer* other : {&bo, &cy}) {
    other->Run("grantDefaultCharacters", nlohmann::json::object());
    SaveHeldDancers(*other);
    other->Run("sendFriendRequest", {{"FriendPlayFabId", backend.Me()}});
    ASSERT_TRUE(backend.RunMine("acceptFriendRequest", other->playFabId));
  }
  // The accepts above went straight to the client, so the account's list has to be read now.
  ASSERT_TRUE(backend.Refresh());
  // Bo dances as the female of the pair (her id standing inside a longer text still counts); Cy
  // never said which sex he is.
  const FriendsByState lists = FriendsByState::OfAccount();
  const FriendEntry* entry = lists.Find(bo.playFabId);
  ASSERT_NE(entry, nullptr);
  std::string picked;
  // Wraps each instance id in other letters: ids 7 and 8 would give "x7x x8x ". Both dancers count
  // as picked, which leaves the choice between them to the sex.
  for (const auto& dancer : entry->Characters) picked += "x" + dancer->InstanceId + "x ";
  ASSERT_EQ(entry->Characters.size(), 2u);
  const auto write = [](OtherPlayer& player, std::map<std::string, std::string> data) {
    platform::playfab::UpdateUserDataRequest request;
    request.Data = std::move(data);
    // User data is private by default; the player can read another player's values only when they
    // are public.
    request.Permission = platform::playfab::UserDataPermission::Public;
    bool done = false;
    player.client.UpdateUserData(
        request, [&](const platform::playfab::UpdateUserDataResult&) { done = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }));
  };
  // Only Bo gets a Sex entry. Both players get the same picked text, so that entry is what sets
  // their rows apart.
  write(bo, {{"Sex", "Female"}, {"PlayerCurrentCharacters", picked}});
  write(cy, {{"PlayerCurrentCharacters", picked}});

  FriendsListPopup* popup = Open();
  ASSERT_EQ(popup->Rows().size(), 2u);
  // Searches the current rows on every call, because a refresh may replace them and a kept pointer
  // would then be stale. Gives null when no row has the id.
  const auto rowOf = [&](const std::string& id) -> FriendInfoView* {
    for (FriendInfoView* row : popup->Rows())
      if (row->Target().Id() == id) return row;
    return nullptr;
  };
  // The icon arrives after the row itself, so it is waited for; the fade is then stepped past its
  // end.
  ASSERT_TRUE(RunUntil([&] { return rowOf(bo.playFabId)->Avatar()->Sprite() == "Icons/Dancers/Mira"; }));
  engine::HeadlessDriver::Step(FriendInfoView::fadeInDuration + 0.1f);
  EXPECT_FLOAT_EQ(rowOf(bo.playFabId)->Avatar()->GetColor().a, 1.0f);
  // With no sex known, no dancer is chosen: the avatar has no sprite and stays fully transparent.
  EXPECT_TRUE(rowOf(cy.playFabId)->Avatar()->Sprite().empty());
  EXPECT_FLOAT_EQ(rowOf(cy.playFabId)->Avatar()->GetColor().a, 0.0f);

  // The list read again (as after an action) keeps Bo's avatar.
  popup->RefreshFriendsList();
  ASSERT_NE(rowOf(bo.playFabId), nullptr);
  // Two frames are enough this time, where the first load had to be waited for.
  engine::HeadlessDriver::Frames(2);
  EXPECT_EQ(rowOf(bo.playFabId)->Avatar()->Sprite(), "Icons/Dancers/Mira");
}

} // namespace
} // namespace Marivel::Testing

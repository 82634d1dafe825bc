/*
 * Runs the multiplayer leaderboard and rewards popups against a local PlayFab server and reads the
 * result from their views. The fixture signs in the viewing player, supplies localized texts and
 * registers the popup templates; rival accounts then post scores on the same server before a popup
 * is opened. Requests finish asynchronously, so a test waits with RunUntil for a visible state and
 * asserts afterwards. The clock is shared static state that one test moves forward, which is why
 * the teardown resets it.
 */
#include "multiplayer/leaderboard/MultiplayerLeaderboardItemView.h"
#include "multiplayer/leaderboard/MultiplayerLeaderboardPopup.h"
#include "multiplayer/leaderboard/MultiplayerRewardItemView.h"
#include "multiplayer/leaderboard/MultiplayerRewardsPopup.h"

#include "backend/leaderboards/PlayFabLeaderboardManager.h"
#include "engine/time/Clock.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/playfab/client/PlayFabTime.h"
#include "tests/backend/user/PlayerBackendSession.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

namespace pf = platform::playfab;
using backendtest::RunUntil;
using Multiplayer::MultiplayerLeaderboardItemView;
using Multiplayer::MultiplayerRewardItemView;

// Another account that posts a multiplayer value; `withDancers` gives it the default dancers
// (written by the server) and picks the first of them.
struct Rival : backendtest::OtherPlayer {
  // Returns once the server has answered, so a popup opened afterwards finds the score in place.
  // Without dancers the account gets no dancer keys at all, which gives the board a row with
  // nothing to show.
  Rival(const std::shared_ptr<pf::LocalServer>& server, const std::string& customId, int value,
        bool withDancers = false)
      : OtherPlayer(server, customId) {
    bool done = false;
    client.UpdatePlayerStatistics(
        {{{"Multiplayer", value}}}, [&](const pf::EmptyResult&) { done = true; }, nullptr);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    if (!withDancers) {
      return;
    }
    // The default dancers, then their records in the server's player document.
    Run("grantDefaultCharacters", nlohmann::json::object());
    std::vector<pf::ItemInstance> held;
    // The same flag serves several requests. It has to go back to false before each one, or
    // RunUntil would return at once on the previous answer.
    done = false;
    client.GetUserInventory(
        {},
        [&](const pf::GetUserInventoryResult& result) {
          held = result.Inventory;
          done = true;
        },
        nullptr);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    // The records use the short keys of the DANCERS sample below. The first character found
    // becomes the single picked dancer, whatever number of characters was granted.
    nlohmann::json records = nlohmann::json::array();
    std::string picked;
    for (const auto& item : held) {
      if (item.ItemClass == "Character") {
        records.push_back({{"IId", item.ItemInstanceId}, {"Id", item.ItemId}});
        if (picked.empty()) picked = item.ItemInstanceId;
      }
    }
    Run("saveDataToFireBase", {{"UserSubUrl", "PlayerCharacters"}, {"ParameterJson", records.dump()}});
    pf::UpdateUserDataRequest request;
    request.Data = {{"PlayerCurrentCharacters", picked}};
    // PlayFab lets other accounts read a player's data only if it is public, and the board is
    // viewed by a different account than the rival.
    request.Permission = pf::UserDataPermission::Public;
    done = false;
    client.UpdateUserData(
        request, [&](const pf::UpdateUserDataResult&) { done = true; }, nullptr);
    EXPECT_TRUE(RunUntil([&] { return done; }));
  }
};

// Two of the three records share the Id 1001, so only the instance id IId can tell a1 from c3.
const char* DANCERS =
    R"([{"IId":"a1","Id":"1001","L":4},{"IId":"b2","Id":"1002","L":9},{"IId":"c3","Id":"1001","L":1}])";

class MultiplayerBoard : public ::testing::Test {
protected:
  void SetUp() override {
    // Texts expected by the tests, such as "Places 4-10" and "Place 1", come from these formats;
    // changing one here breaks those checks.
    Localization::LocalizationManager::SetLocalizationFileData(
        "MULTIPLAYER_REWARD_VIEW_POSITION\tPlace {0}\nMULTIPLAYER_REWARD_VIEW_POSITIONS\tPlaces {0}-{1}\n"
        "MULTIPLAYER_REWARD_VIEW_WILL_RESET_IN\tResets in {0}\n");
    dialogs = dialogtest::MakeDialogManager();
    MultiplayerLeaderboardPopup::RegisterTemplates();
    MultiplayerRewardsPopup::RegisterTemplates();
  }
  // FifthPlaceCountsDown sets the clock eight days ahead. Without this reset the moved time would
  // carry over into later tests of the same process.
  void TearDown() override { engine::Clock::UseSystemClock(); }
  void PostMine(int value) {
    bool done = false;
    PlayFabLeaderboardManager::SetLeaderboardValue(PlayFabLeaderboard::Multiplayer, value, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
  }
  // The cache may hold null or inactive entries, so both are skipped. The remaining views keep the
  // cache order, which lets a test treat index 0 as first place.
  static std::vector<MultiplayerLeaderboardItemView*> Rows(MultiplayerLeaderboardPopup& popup) {
    std::vector<MultiplayerLeaderboardItemView*> rows;
    for (const auto& row : popup.Rows()->Cache()) {
      if (row && row->ActiveSelf()) rows.push_back(row->GetComponent<MultiplayerLeaderboardItemView>());
    }
    return rows;
  }

  backendtest::PlayerBackendSession session;
  DialogManager* dialogs = nullptr;
};

TEST_F(MultiplayerBoard, NewcomerSeesTheTop) {
  // With 12345 against 80 the order is certain. The large score also shows the thousands
  // separator, and the places show the padding to two digits.
  Rival star(session.server, "rival-a", 12345, true);
  Rival second(session.server, "rival-b", 80);
  auto* popup = dialogs->OpenMultiplayerLeaderboardPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Rows(*popup).size() == 2; }));
  const auto rows = Rows(*popup);
  EXPECT_EQ(rows[0]->PositionText()->GetText(), "01");
  EXPECT_EQ(rows[0]->ScoreText()->GetText(), "12,345");
  EXPECT_EQ(rows[1]->PositionText()->GetText(), "02");
  EXPECT_FALSE(popup->NoPlayersObject()->ActiveSelf());
  // A row can be listed before its dancers have arrived, hence a second wait. Row 0 then shows one
  // dancer, the picked one, although its owner holds the default set.
  ASSERT_TRUE(RunUntil([&] { return rows[0]->DancersArea()->ActiveSelf() && rows[1]->DancersArea()->ActiveSelf(); }));
  EXPECT_EQ(rows[0]->ShownDancers(), 1);
  EXPECT_EQ(rows[1]->ShownDancers(), 0); // no dancer keys
}

TEST_F(MultiplayerBoard, EmptyBoard) {
  auto* popup = dialogs->OpenMultiplayerLeaderboardPopup();
  // The notice is awaited first, because an empty row list could also mean that the board has not
  // loaded yet.
  ASSERT_TRUE(RunUntil([&] { return popup->NoPlayersObject()->ActiveSelf(); }));
  EXPECT_TRUE(Rows(*popup).empty());
}

TEST_F(MultiplayerBoard, PickedDancers) {
  using Data = std::map<std::string, std::string>;
  struct Case {
    const char* what;
    Data data;
    std::vector<std::string> ids;
  };
  // The picked ids are separated by spaces, and the result follows the order of the records: "c3
  // a1" yields a1, then c3, while b2 is left out. A missing key or broken JSON gives an empty list
  // instead of an error.
  const Case cases[] = {
      {"both keys", {{"PlayerCurrentCharacters", "c3 a1"}, {"PlayerCharacters", DANCERS}}, {"a1", "c3"}},
      {"no picked ids", {{"PlayerCharacters", DANCERS}}, {}},
      {"no records", {{"PlayerCurrentCharacters", "a1"}}, {}},
      {"unreadable records", {{"PlayerCurrentCharacters", "a1"}, {"PlayerCharacters", "[{\"InstanceId\":"}}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ids;
    for (const auto& dancer : MultiplayerLeaderboardItemView::PickedDancers(c.data)) ids.push_back(dancer.InstanceId);
    EXPECT_EQ(ids, c.ids) << c.what;
  }
}

TEST_F(MultiplayerBoard, FifthPlaceCountsDown) {
  // Four rivals score above 500, which puts the player in fifth place, inside the prize range 4 to
  // 10.
  Rival a(session.server, "rival-a", 900), b(session.server, "rival-b", 800), c(session.server, "rival-c", 700),
      d(session.server, "rival-d", 600);
  PostMine(500);
  auto* popup = dialogs->OpenMultiplayerRewardsPopup();
  ASSERT_TRUE(RunUntil([&] { return popup->IsCountingDown(); }));
  ASSERT_NE(popup->ValidItem(), nullptr);
  EXPECT_EQ(popup->ValidItem()->FromPlace, 4);
  EXPECT_EQ(popup->ValidItem()->ToPlace, 10);
  int marked = 0;
  for (const auto& row : popup->Rows()->Cache()) {
    auto* view = row->GetComponent<MultiplayerRewardItemView>();
    if (view->ValidMarker()->ActiveSelf()) {
      ++marked;
      EXPECT_EQ(view->PlaceText()->GetText(), "Places 4-10");
      // The remaining time depends on the clock, so only the start of the text is compared; rfind
      // with position 0 finds a match at the beginning or nowhere.
      EXPECT_EQ(view->TimeText()->GetText().rfind("Resets in ", 0), 0u);
    }
  }
  EXPECT_EQ(marked, 1);

  // The countdown runs out: the table and the marking are read once more, not again and again.
  engine::Clock::SetUtcNow(engine::Clock::UtcNow() + std::chrono::hours(24 * 8));
  // A changed address of the first item serves as the sign that the prize table was read again.
  const LeaderboardPrizeItem* before = popup->Items().front().get();
  // Eight days exceed the remaining time, so this call stops the countdown at once, while the new
  // table arrives later through the awaited request.
  popup->RefreshCountdown();
  EXPECT_FALSE(popup->IsCountingDown());
  ASSERT_TRUE(RunUntil([&] { return !popup->Items().empty() && popup->Items().front().get() != before; }));
  const LeaderboardPrizeItem* reloaded = popup->Items().front().get();
  // A predicate that is never true makes RunUntil use up its bound of 60, which gives an unwanted
  // second reload time to show itself.
  RunUntil([] { return false; }, 60);
  EXPECT_EQ(popup->Items().front().get(), reloaded);
}

// The viewing player posts no value here and so has no place. The prize table still fills, but no
// item is valid and no countdown starts.
TEST_F(MultiplayerBoard, NoValueNoMark) {
  Rival a(session.server, "rival-a", 900);
  auto* popup = dialogs->OpenMultiplayerRewardsPopup();
  ASSERT_TRUE(RunUntil([&] { return !popup->Rows()->Cache().empty(); }));
  EXPECT_EQ(popup->ValidItem(), nullptr);
  EXPECT_FALSE(popup->IsCountingDown());
  const auto& rows = popup->Rows()->Cache();
  ASSERT_EQ(rows.size(), popup->Items().size());
  auto* single = rows.front()->GetComponent<MultiplayerRewardItemView>();
  // A prize range of a single place uses the singular text with one number instead of the
  // "from-to" form.
  EXPECT_EQ(single->PlaceText()->GetText(), "Place 1");
  EXPECT_FALSE(single->ValidMarker()->ActiveSelf());
  EXPECT_GT(single->Rewards()->gameObject()->ChildCount(), 0);
}

} // namespace
} // namespace Marivel

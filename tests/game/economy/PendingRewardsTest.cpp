/*
 * Exercises the list of uncollected rewards inside the daily rewards popup, from the rows it shows
 * to the balances that collecting leaves behind. Rewards are queued on the test server before the
 * popup opens, so the tab's own loading has to bring them in. Loading and collecting finish some
 * frames later, which is why the tests run until the tab reaches the expected state instead of
 * checking at once. Balances are read only after Refresh().
 */
#include "tests/game/economy/EconomyWorld.h"

#include "backend/requests/PlayFabApi.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/widgets/TabsView.h"
#include "menus/dailyrewards/DailyRewardsPopup.h"
#include "menus/pending/PendingRewardsTab.h"

namespace economytest {
namespace {

using Marivel::PendingRewardsTab;

class PendingRewards : public EconomyWorld {
protected:
  // Null means either no popup, which is also recorded as a failure, or a first page of another
  // type. EXPECT is used because a fatal assertion cannot return from a function that yields a
  // value.
  PendingRewardsTab* Open() {
    auto* popup = Dialogs()->OpenDailyRewardsPopup();
    EXPECT_NE(popup, nullptr);
    if (popup == nullptr) return nullptr;
    popup->Tabs()->SelectTab(0);
    return dynamic_cast<PendingRewardsTab*>(popup->Tabs()->TabContents().front());
  }
  // Either outcome ends the wait: the marker for an empty list or the button for a filled one.
  static bool Loaded(PendingRewardsTab* tab) {
    return tab->NoRewardsShown() || tab->GetAllButton()->gameObject()->ActiveSelf();
  }
};

TEST_F(PendingRewards, WithNoneTheMarkerShowsAndGetAllStaysHidden) {
  PendingRewardsTab* tab = Open();
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(RunUntil([tab] { return Loaded(tab); }));
  EXPECT_TRUE(tab->NoRewardsShown());
  EXPECT_FALSE(tab->GetAllButton()->gameObject()->ActiveSelf());
  EXPECT_TRUE(tab->Rows().empty());
}

TEST_F(PendingRewards, TheSecondOfThreeCollectedAloneGrantsThatOne) {
  const std::string player = Account()->PlayFabId();
  ASSERT_TRUE(Server().AddPendingReward(player, "SC", 40, 0));
  // The last argument decides the source: the 5 given here reads back below as "Source:
  // DailyQuest".
  ASSERT_TRUE(Server().AddPendingReward(player, "3001", 5, 5));
  ASSERT_TRUE(Server().AddPendingReward(player, "HC", 7, 6));
  PendingRewardsTab* tab = Open();
  ASSERT_TRUE(RunUntil([tab] { return tab->Rows().size() == 3u; }));
  const auto rows = tab->Rows();
  EXPECT_EQ(rows[1]->NameLabel(), "Training drink x5");
  EXPECT_EQ(rows[1]->SourceLabel(), "Source: DailyQuest");
  EXPECT_EQ(rows[1]->gameObject()->GetName(), "PendingRewardView[3001: 5]");
  // Ids are kept because positions shift: once the middle reward is gone, the third moves from
  // index 2 to index 1.
  const std::string first = tab->Rewards()[0].RewardId;
  const std::string third = tab->Rewards()[2].RewardId;

  rows[1]->GetButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([tab] { return tab->Rows().size() == 2u; }));
  EXPECT_EQ(tab->Rewards()[0].RewardId, first);
  EXPECT_EQ(tab->Rewards()[1].RewardId, third);
  Refresh();
  EXPECT_EQ(Account()->Inventory.GetAmountOfItem("3001"), 5);
  EXPECT_EQ(Balance("SC"), 500) << "the others stay pending";
  EXPECT_EQ(Balance("HC"), 50);

  tab->GetAllButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([tab] { return tab->NoRewardsShown(); }));
  Refresh();
  // Both remaining rewards arrive on top of the untouched balances: 500 + 40 and 50 + 7.
  EXPECT_EQ(Balance("SC"), 540);
  EXPECT_EQ(Balance("HC"), 57);
}

TEST_F(PendingRewards, EveryRewardGetsARowAndTheListScrollsToTheLast) {
  const std::string player = Account()->PlayFabId();
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(Server().AddPendingReward(player, "SC", 10 + i, 0));
  }
  PendingRewardsTab* tab = Open();
  ASSERT_TRUE(RunUntil([tab] { return tab->Rows().size() == 8u; }));
  engine::ScrollRect* list = tab->List();
  ASSERT_NE(list, nullptr);
  auto* viewport = list->gameObject()->GetComponent<engine::RectTransform>();
  // Corner 0 lies on the lower edge and y grows upwards, so a row below the viewport has the
  // smaller value.
  const auto bottomOf = [](engine::RectTransform* rect) { return rect->GetWorldCorners()[0].y; };
  Marivel::PendingRewardView* last = tab->Rows().back();
  auto* lastRect = last->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_LT(bottomOf(lastRect), bottomOf(viewport)) << "the list opens at its top";
  // Position 0 is the bottom end of the list; the check after it allows half a unit for rounding.
  list->SetVerticalNormalizedPosition(0.0f);
  EXPECT_GE(bottomOf(lastRect), bottomOf(viewport) - 0.5f) << "scrolled down, the last row is in view";
}

TEST_F(PendingRewards, AFailedCallStopsTheSpinnerWithAMessage) {
  PendingRewardsTab* tab = Open();
  ASSERT_TRUE(RunUntil([tab] { return Loaded(tab); }));
  // The client is removed only after the first load has ended, so the failure belongs to the load
  // that TabSelected() starts.
  Marivel::PlayFabApi::SetClient(nullptr);
  tab->TabSelected();
  ASSERT_TRUE(RunUntil([tab] { return !tab->MessageLabel().empty(); }));
}

} // namespace
} // namespace economytest

/*
 * Plays the daily rewards calendar through several server days, moved by adding to clockMs, which
 * the backend's clock reads each time it is asked. Open() shows the popup and waits for its
 * calendar tab; Reopen() only closes it. A test that changes the day therefore calls Reopen() and
 * then Open(), and goes on with the tab that Open() returns. Other tests hand the tab a finished
 * check, follow the tutorial over a taken day, or remove the backend.
 */
#include "tests/game/economy/EconomyWorld.h"

#include "backend/requests/PlayFabApi.h"
#include "foundation/widgets/TabsView.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/dailyrewards/DailyRewardsPopup.h"
#include "menus/dailyrewards/DailyRewardsTab.h"
#include "menus/pending/PendingRewardsTab.h"

namespace economytest {
namespace {

using Marivel::DailyRewardsPopup;
using Marivel::DailyRewardsTab;

class DailyRewards : public EconomyWorld {
protected:
  // Keeps the popup in the member for Reopen() to close. The checks are EXPECT with a return by
  // hand, because a fatal gtest assertion can only be used in a function returning void. If the
  // last page is not a calendar the cast gives null, the wait runs out and null is returned.
  DailyRewardsTab* Open() {
    popup = Dialogs()->OpenDailyRewardsPopup();
    EXPECT_NE(popup, nullptr);
    if (popup == nullptr) return nullptr;
    const auto& pages = popup->Tabs()->TabContents();
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(popup->Tabs()->CurrentTabIndex(), 1) << "it opens on the calendar, its last tab";
    auto* tab = dynamic_cast<DailyRewardsTab*>(pages.back());
    EXPECT_TRUE(RunUntil([tab] { return tab != nullptr && tab->IsInitialized(); }));
    Settle(5);
    return tab;
  }
  // Needs an earlier Open(), as popup is null until then. The two frames let the old popup go
  // before the caller asks for another.
  void Reopen() {
    popup->CloseButton()->OnClick().Invoke();
    Settle(2);
  }

  DailyRewardsPopup* popup = nullptr;
};

TEST_F(DailyRewards, TheRewardIsCollectedOncePerDayByTheServersClock) {
  DailyRewardsTab* tab = Open();
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->Days().size(), 7u);
  ASSERT_TRUE(RunUntil([tab] { return tab->CanCollect(); }));
  // The index counts from 0 and names the day to collect next, so 0 selects day 1 and a successful
  // collect moves it to 1.
  EXPECT_EQ(tab->ReceivedRewardIndex(), 0);
  EXPECT_TRUE(tab->Days()[0]->IsSelected());

  tab->Collect();
  EXPECT_FALSE(tab->CanCollect()) << "no second press while the first is on its way";
  ASSERT_TRUE(RunUntil([tab] { return tab->ReceivedRewardIndex() == 1; }));
  Settle();
  // Asks the backend again, so the 600 compared below is its own balance and not a sum the screen
  // made.
  Refresh();
  EXPECT_EQ(Balance("SC"), 500 + 100) << "day 1 gives 100 SC";
  EXPECT_TRUE(tab->Days()[0]->IsReceived());
  EXPECT_TRUE(tab->Days()[1]->IsSelected());
  EXPECT_FALSE(tab->CanCollect());

  // The same day again, even with the dialog made anew: nothing more.
  Reopen();
  tab = Open();
  Settle();
  EXPECT_FALSE(tab->CanCollect());
  // Called directly although CanCollect() is false, so it is the call that must grant nothing, not
  // just a disabled button.
  tab->Collect();
  Settle();
  Refresh();
  EXPECT_EQ(Balance("SC"), 600);

  // The next day by the server's clock (the device's clock is not asked).
  clockMs += 24LL * 3600 * 1000;
  Reopen();
  tab = Open();
  ASSERT_TRUE(RunUntil([tab] { return tab->CanCollect(); }));
  // A new day alone does not move the index: it stays at 1, day 2, until that reward is collected.
  EXPECT_EQ(tab->ReceivedRewardIndex(), 1);
  tab->Collect();
  ASSERT_TRUE(RunUntil([tab] { return tab->ReceivedRewardIndex() == 2; }));
  Refresh();
  EXPECT_EQ(Balance("SC"), 600 + 150) << "day 2 gives 150 SC";
}

TEST_F(DailyRewards, AHandedOverCheckAsksNoQuestionAndCountsDownToTheNextGrant) {
  Marivel::DailyRewardCheckData check;
  check.CanHaveReward = false;
  check.Streak = 9;
  // Counted from the server's clock. Ninety minutes leave the hour part at 1h even after the
  // seconds spent waiting for the label.
  check.NextEligibleGrant =
      std::chrono::system_clock::time_point(std::chrono::milliseconds(clockMs)) + std::chrono::minutes(90);
  // Handed over before Open(), because the tab makes its check while it opens. The value belongs
  // to the class and not to one tab, so the test clears it at the end.
  DailyRewardsTab::SetHandedOverCheck(check);
  DailyRewardsTab* tab = Open();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->ReceivedRewardIndex(), 2) << "streak 9 of a 7-day table stands on day 3";
  EXPECT_TRUE(tab->Days()[1]->IsReceived());
  EXPECT_FALSE(tab->Days()[2]->IsReceived());
  EXPECT_TRUE(tab->Days()[2]->IsSelected());
  // The one-second timer runs on real time.
  ASSERT_TRUE(RunUntil([tab] { return tab->CollectLabel().find("1h") != std::string::npos; }, 3000))
      << tab->CollectLabel();
  EXPECT_FALSE(tab->CanCollect());
  DailyRewardsTab::SetHandedOverCheck(std::nullopt);
}

// The tutorial's "Tap Collect" comes only while there is a reward to collect; over a day already
// taken it would hold the player with nothing to press.
TEST_F(DailyRewards, TheCollectStepWaitsForADayWithARewardToCollect) {
  const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
  ASSERT_NE(tutorials, nullptr);
  DailyRewardsTab* tab = Open();
  ASSERT_TRUE(RunUntil([tab] { return tab->CanCollect(); }));
  // Takes today's reward first, so that the tutorial below meets a day with nothing left to
  // collect.
  tab->Collect();
  ASSERT_TRUE(RunUntil([tab] { return tab->ReceivedRewardIndex() == 1; }));
  Reopen();

  // The result screen's step that opens the pair is done; today's reward is already taken.
  Account()->CompletedTutorialsIds() = {21, 23};
  tab = Open();
  ASSERT_EQ(tutorials->CurrentTutorialId(), 138);
  // CompleteTutorial() returns true here and again on the next day. What differs is the state
  // after it: -1 with 138 not recorded as completed now, and 139 once there is a reward.
  ASSERT_TRUE(tutorials->CompleteTutorial(138));
  EXPECT_EQ(tutorials->CurrentTutorialId(), -1);
  EXPECT_FALSE(tutorials->IsCompleted(138)) << "the pair is offered again on another day";

  clockMs += 24LL * 3600 * 1000;
  Reopen();
  tab = Open();
  ASSERT_TRUE(RunUntil([tab] { return tab->CanCollect(); }));
  ASSERT_EQ(tutorials->CurrentTutorialId(), 138);
  ASSERT_TRUE(tutorials->CompleteTutorial(138));
  EXPECT_EQ(tutorials->CurrentTutorialId(), 139);
}

TEST(DailyRewardsDays, TheStreakPicksTheDayOfTheCycle) {
  struct Case {
    int streak;
    std::size_t length;
    int day;
  };
  // The day is the remainder of streak by length: 9 of 7 gives 2, a full 7 wraps to 0, and 6 is
  // the last day. A table of length 0 has no remainder to take and gives -1.
  for (const Case& c : {Case{9, 7, 2}, Case{7, 7, 0}, Case{0, 7, 0}, Case{6, 7, 6}, Case{3, 0, -1}}) {
    EXPECT_EQ(DailyRewardsTab::DayOfStreak(c.streak, c.length), c.day) << c.streak << " of " << c.length;
  }
}

TEST_F(DailyRewards, AFailedCheckEndsWithAMessage) {
  // No backend at all: the check fails at once instead of waiting for a reconnection.
  Marivel::PlayFabApi::SetClient(nullptr);
  // Opened without Open(), whose wait for IsInitialized() is not what matters here: the test waits
  // for the message alone.
  popup = Dialogs()->OpenDailyRewardsPopup();
  ASSERT_NE(popup, nullptr);
  auto* tab = dynamic_cast<DailyRewardsTab*>(popup->Tabs()->TabContents().back());
  ASSERT_TRUE(RunUntil([tab] { return !tab->MessageLabel().empty(); }, 1200)) << "the check never gave up";
  EXPECT_FALSE(tab->CanCollect());
}

} // namespace
} // namespace economytest

// The dialog that buys a dance-HP restoration: its texts, the backend call with locked buttons,
// each answer, a call that never answers, and the not-enough-currency road through the market.
#include "battle/hp/RestoreHPPopup.h"

#include "engine/core/Debug.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "tests/battle/hp/HPTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Marivel {
namespace {

using engine::HeadlessDriver;

class RestoreHPPopupTest : public Testing::HPDialogsFixture {
protected:
  // The default price of 5 is below the fixture's balance of 12 HC, so Yes goes to the backend.
  // Both actions just add a word to the list, which shows whether and in what order they ran.
  RestoreHPPopup* Open(PlayFabPrice price = {"HC", 5}) {
    RestoreHPPopup* popup = dialogs->OpenRestoreHPPopup(
        price, [this] { calls.push_back("yes"); }, [this] { calls.push_back("no"); });
    // EXPECT, because a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  static bool Interactable(const RestoreHPPopup* popup) {
    return popup->YesButton()->Interactable() && popup->NoButton()->Interactable();
  }

  std::vector<std::string> calls;
};

TEST_F(RestoreHPPopupTest, ShowsThePriceAndTheBalanceBeforeAndAfter) {
  const std::string hc = Localization::LocalizationManager::GetLocalizedResourceName(ResourceType::HC);
  RestoreHPPopup* popup = Open({"HC", 5});
  EXPECT_EQ(popup->MessageText()->GetText(), Localization::LocalizationManager::GetFormatLocalizedString(
                                                 "RESTORE_HP_POPUP_RESTORE_CONFIRMATION", {5, hc}));
  EXPECT_EQ(popup->CurrencyText()->GetText(), "<sprite=3> " + hc);
  EXPECT_EQ(popup->CurrentAmountText()->GetText(), "12");
  EXPECT_EQ(popup->AmountAfterText()->GetText(), "7");

  // A price above the balance shows what would be missing.
  EXPECT_EQ(Open({"HC", 4000000000u})->AmountAfterText()->GetText(), "-3999999988");
}

TEST_F(RestoreHPPopupTest, YesAsksTheBackendWithTheButtonsLockedAndEachAnswerIsHandled) {
  RestoreHPPopup* popup = Open();
  popup->YesButton()->OnClick().Invoke();
  EXPECT_EQ(backend->restoreCalls, 1);
  // The fake holds the answer back, which keeps the dialog waiting until the test calls the stored
  // callback.
  EXPECT_TRUE(popup->IsWaitingForBackend());
  EXPECT_FALSE(popup->YesButton()->Interactable());
  EXPECT_FALSE(popup->NoButton()->Interactable());
  // Presses while waiting send nothing.
  popup->YesButton()->OnClick().Invoke();
  popup->NoButton()->OnClick().Invoke();
  EXPECT_EQ(backend->restoreCalls, 1);
  EXPECT_TRUE(calls.empty());

  // A refusal does not close the dialog: the buttons are released, neither action runs, and the
  // player can try again.
  backend->answer(false);
  EXPECT_TRUE(Interactable(popup));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(dialogs->GetDialog<RestoreHPPopup>(), popup);

  popup->YesButton()->OnClick().Invoke();
  backend->answer(true);
  // A granted restoration also refreshes the wallet. The fake refresh reports done at once, so the
  // yes action and the closing are already visible here without running a frame.
  EXPECT_EQ(refresh->inventoryRefreshes, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"yes"});
  EXPECT_EQ(dialogs->GetDialog<RestoreHPPopup>(), nullptr);
}

TEST_F(RestoreHPPopupTest, FailedCallGivesTheButtonsBackSoThePlayerCanRetryOrLeave) {
  RestoreHPPopup* popup = Open();
  engine::LogCapture log;
  popup->YesButton()->OnClick().Invoke();
  // A failed call unlocks the buttons as a refusal does, but it is also logged and the message
  // changes to the failure text.
  backend->failure("timeout");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RestoreHPPopup: tryRestoreHP failed: timeout"));
  EXPECT_FALSE(popup->IsWaitingForBackend());
  EXPECT_TRUE(Interactable(popup));
  EXPECT_EQ(popup->MessageText()->GetText(), Text("RESTORE_HP_POPUP_FAILED_MESSAGE"));

  popup->YesButton()->OnClick().Invoke();
  // The second call shows that the waiting state was really cleared.
  EXPECT_EQ(backend->restoreCalls, 2);
  backend->failure("timeout");
  popup->NoButton()->OnClick().Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"no"});
  EXPECT_EQ(dialogs->GetDialog<RestoreHPPopup>(), nullptr);
}

TEST_F(RestoreHPPopupTest, NoBackendIsAFailedCallToo) {
  // Removes the backend from the ports that SetUp filled; the SetUp of the next test using this
  // fixture sets new ones.
  BattlePorts::Get().Backend.reset();
  RestoreHPPopup* popup = Open();
  popup->YesButton()->OnClick().Invoke();
  // No answer can ever come, so the dialog must not stay locked waiting for one.
  EXPECT_TRUE(Interactable(popup));
  EXPECT_TRUE(calls.empty());
}

TEST_F(RestoreHPPopupTest, AnswerAfterTheDialogIsGoneDoesNothing) {
  RestoreHPPopup* popup = Open();
  popup->YesButton()->OnClick().Invoke();
  dialogs->CloseAllOpenedDialogs();
  HeadlessDriver::Frames(1);
  // The fake still holds both callbacks of the closed dialog. Neither may run an action or refresh
  // the wallet.
  backend->answer(true);
  backend->failure("late");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(refresh->inventoryRefreshes, 0);
}

TEST_F(RestoreHPPopupTest, NotEnoughCurrencyOffersTheMarketAndComesBackToARestoreDialog) {
  struct Case {
    const char* name;
    bool pressYes;
    bool marketAvailable;
    // False only when the market opens: the restore dialog then returns on the market's back
    // button.
    bool reopenedAtOnce;
  };
  for (const Case c :
       {Case{"no: back at once", false, true, true}, Case{"yes: market, back on its back button", true, true, false},
        Case{"yes without a market: back at once", true, false, true}}) {
    SCOPED_TRACE(c.name);
    marketAvailable = c.marketAvailable;
    // Cleared for each case, so the check on it below cannot pass on a callback left from an
    // earlier round.
    marketBack = nullptr;
    // 50 HC against a balance of 12: Yes does not ask the backend but closes the dialog and offers
    // the market.
    RestoreHPPopup* popup = Open({"HC", 50});
    popup->YesButton()->OnClick().Invoke();
    EXPECT_EQ(backend->restoreCalls, 0);
    EXPECT_EQ(dialogs->GetDialog<RestoreHPPopup>(), nullptr) << "the restore dialog closes";
    ConfirmationPopup* offer = dialogs->GetDialog<ConfirmationPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(HeadlessDriver::ReadLabel(offer->gameObject()->FindChild("Panel/Title")),
              Text("RESTORE_HP_POPUP_ERROR_TITLE"));

    (c.pressYes ? offer->YesButton() : offer->NoButton())->OnClick().Invoke();
    if (!c.reopenedAtOnce) {
      EXPECT_EQ(dialogs->GetDialog<RestoreHPPopup>(), nullptr) << "the market is open";
      ASSERT_TRUE(marketBack);
      // Plays the market's back button.
      marketBack();
    }
    RestoreHPPopup* again = dialogs->GetDialog<RestoreHPPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, popup);
    // The new dialog carries the same price and actions.
    EXPECT_EQ(again->AmountAfterText()->GetText(), "-38");
    again->NoButton()->OnClick().Invoke();
    EXPECT_EQ(calls.back(), "no");
    // Leaves no dialog open, since the next case looks its dialogs up by type.
    dialogs->CloseAllOpenedDialogs();
    HeadlessDriver::Frames(1);
  }
}

} // namespace
} // namespace Marivel

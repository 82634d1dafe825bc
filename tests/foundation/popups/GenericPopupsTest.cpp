/*
 * Opens the stock popups through a dialog manager in a headless scene, works their buttons, the
 * pointer or the clock, and checks which callbacks ran and whether the dialog still counts as
 * open. The fixture asks for a manager before each test, and the label paths under
 * Canvas/DialogManager rely on the scene it lives in. Callbacks record into locals of the test, so
 * what ran, and in which order, can be compared directly. Countdown and reachability depend on
 * static state, which the tests set by hand.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/InputField.h"
#include "foundation/popups/ClickListener.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/CountDownPopup.h"
#include "foundation/popups/InputFieldDialog.h"
#include "foundation/popups/NoInternetConnectionPopup.h"
#include "foundation/popups/PopupReachability.h"
#include "foundation/popups/WarningPopupView.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::HeadlessDriver;
using namespace Marivel;

class GenericPopupsTest : public testing::Test {
protected:
  void SetUp() override { manager = dialogtest::MakeDialogManager(); }
  DialogManager* manager = nullptr;
};

struct WarningCase {
  const char* name;
  bool canCloseByOverlay;
  bool autoClose;
  bool withCancelAction;
  bool pressOk;
  std::vector<std::string> expectedCalls;
  // True when the popup must still be the one the manager finds after the button press.
  bool expectedOpen;
};

TEST_F(GenericPopupsTest, WarningButtonsFollowOverlayAndAutoCloseFlags) {
  // The flags act separately. With overlay closing off, even the cancel button is dead: the first
  // row has a cancel action, yet nothing runs and the popup stays. Without auto close, ok runs its
  // action but leaves the popup open.
  const std::vector<WarningCase> cases = {
      {"overlay locked, cancel", false, true, true, false, {}, true},
      {"overlay locked, ok closes", false, true, true, true, {"ok"}, false},
      {"no auto close, ok stays", true, false, true, true, {"ok"}, true},
      {"cancel runs only cancel", true, true, true, false, {"cancel"}, false},
      {"cancel falls back to ok", true, true, false, false, {"ok"}, false},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    auto* popup = manager->OpenWarningPopupView(
        "Title", "Text", c.canCloseByOverlay, c.autoClose, [&calls] { calls.push_back("ok"); },
        c.withCancelAction ? std::function<void()>([&calls] { calls.push_back("cancel"); }) : nullptr);
    ASSERT_NE(popup, nullptr);
    (c.pressOk ? popup->OkButton() : popup->CancelButton())->OnClick().Invoke();
    EXPECT_EQ(calls, c.expectedCalls);
    EXPECT_EQ(manager->GetDialog<WarningPopupView>() == popup, c.expectedOpen);
    // Rows that expect an open popup leave it behind; it has to go before the next row, or the
    // lookup by type could find the wrong one. It also goes while the callbacks' captured list is
    // still alive.
    manager->CloseAllOpenedDialogs();
    HeadlessDriver::Frames(1);
  }
}

TEST_F(GenericPopupsTest, WarningTemplateShowsItsTextsAndDefaultCaptions) {
  int cancels = 0;
  manager->OpenWarningPopupView("Update", "Please update", true, true, nullptr, [&cancels] { ++cancels; });
  EXPECT_EQ(HeadlessDriver::ReadLabel("Canvas/DialogManager/WarningPopupView/Panel/Title"), "Update");
  EXPECT_EQ(HeadlessDriver::ReadLabel("Canvas/DialogManager/WarningPopupView/Panel/Message"), "Please update");
  EXPECT_EQ(HeadlessDriver::ReadLabel("Canvas/DialogManager/WarningPopupView/Panel/OkButton"),
            "QUALIFICATIONUPPOPUP_OKBUTTONTEXT");
  EXPECT_EQ(HeadlessDriver::ReadLabel("Canvas/DialogManager/WarningPopupView/Panel/CancelButton"),
            "INPUT_FIELD_POPUP_CANCEL");
  // A tap beside the panel lands on the overlay, which counts as cancel.
  HeadlessDriver::PointerDown({50.0f, 50.0f});
  // Press and release at one point make the tap; the frames after it give the input and the
  // closing time to run before the checks.
  HeadlessDriver::PointerUp({50.0f, 50.0f});
  HeadlessDriver::Frames(2);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
}

TEST_F(GenericPopupsTest, CountDownTicksInRealSecondsWhilePaused) {
  int done = 0;
  // With the scale at zero, scaled time stands still, so the countdown can only advance on
  // unscaled time.
  engine::Time::SetTimeScale(0.0f);
  manager->OpenCountDownPopup(3, [&done] { ++done; });
  EXPECT_EQ(HeadlessDriver::ReadLabel("Canvas/DialogManager/CountDownPopup/CountDownText"), "3");
  // The extra 0.05 puts the clock just past a whole second: 3 becomes 2 here, and 3.05 seconds in
  // total end the countdown.
  HeadlessDriver::Step(1.05f);
  EXPECT_EQ(HeadlessDriver::ReadLabel("Canvas/DialogManager/CountDownPopup/CountDownText"), "2");
  HeadlessDriver::Step(2.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
  // The scale is static, so it is put back for whatever runs next.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(GenericPopupsTest, InputFieldUsesDefaultCaptionsAndTheCharacterLimit) {
  std::string entered;
  // The two empty strings at the end ask for the default captions, and 12 is the character limit.
  auto* dialog = manager->OpenInputFieldPopup(
      "Name", "Pick a name", "Dancer", [&entered](const std::string& t) { entered = t; }, nullptr, 12, "", "");
  EXPECT_EQ(HeadlessDriver::ReadLabel("Canvas/DialogManager/InputFieldDialog/Panel/ConfirmButton"),
            "INPUT_FIELD_POPUP_CONFIRM");
  dialog->Field()->TypeText("ABCDEFGHIJKLMNOP");
  dialog->ConfirmButton()->OnClick().Invoke();
  // The starting text counts towards the limit: "Dancer" takes 6 of the 12 characters, so only the
  // first 6 typed ones fit.
  EXPECT_EQ(entered, "DancerABCDEF");
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
}

TEST_F(GenericPopupsTest, NoInternetReadsReachabilityOnOpenAndReplaysNewestFirst) {
  bool reachable = true;
  PopupReachability::SetSource([&reachable] { return reachable; });
  std::vector<int> replayed;
  auto* popup = manager->OpenNoInternetConnectionPopup([&replayed] { replayed.push_back(1); });
  popup->AddOnCloseAction([&replayed] { replayed.push_back(2); });
  EXPECT_TRUE(popup->ReconnectButton()->Interactable());
  reachable = false;
  // The popup looks at the source again when notified, so each change of the flag is followed by a
  // Notify before the button is checked.
  PopupReachability::Notify();
  EXPECT_FALSE(popup->ReconnectButton()->Interactable());
  reachable = true;
  PopupReachability::Notify();
  popup->ReconnectButton()->OnClick().Invoke();
  EXPECT_EQ(replayed, (std::vector<int>{2, 1}));
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
}

TEST_F(GenericPopupsTest, ClickListenerIgnoresPressesWhileADialogIsOpen) {
  auto* listener = engine::GameObject::Create("Avatar")->AddComponent<ClickListener>();
  int presses = 0;
  listener->OnMouseDownEvent().Add([&presses] { ++presses; });
  HeadlessDriver::Frames(1);
  auto* preventer = manager->OpenClickPreventerPopup();
  // Calling the handler directly skips pointer hit testing, so the refusal has to come from the
  // listener itself and not from a popup covering it.
  listener->OnMouseDown();
  EXPECT_EQ(presses, 0);
  preventer->Close();
  listener->OnMouseDown();
  EXPECT_EQ(presses, 1);
}

} // namespace

/*
 * Checks how the dialog manager opens, stacks and closes dialogs, and the flows built from them.
 * Dialogs are spawned from registered templates and given a sorting order within their layer, and
 * they stay counted as open until closed. The friend request tests add a fake account that keeps
 * the callbacks it is given, so a test decides when a request succeeds or fails. Localized texts
 * are loaded only by the energy warning tests; elsewhere a title shows its key.
 */
#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/dialogs/BaseDialog.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/popups/WarningPopupView.h"
#include "tests/foundation/dialogs/DialogTestScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Marivel {

// Stands in for a dialog of a later subsystem whose template is not there yet.
class SettingsDialog : public BaseDialog {};

// An energy kind as the progression layer names it.
enum class TestEnergyType { PurpleEnergy = 0, BlueEnergy = 2 };

} // namespace Marivel

// The listed names matter beyond logging: the energy warning finds its text through them,
// BlueEnergy under RESOURCE_TYPE_BLUEENERGY.
COMMON_ENUM_NAMES(Marivel::TestEnergyType, PurpleEnergy, BlueEnergy)

namespace {

using engine::HeadlessDriver;
using namespace Marivel;

// A dialog on sorting layer 1 (or with its own kept order), to stack beside the generic ones.
class LayerDialog : public BaseDialog {
public:
  // Registers a template under "Dialogs/" and the given name, the path from which a dialog is
  // spawned. The settings are captured by value because the builder runs later, at each spawn.
  static void Register(const std::string& name, int layer, bool force, int order) {
    engine::TemplateRegistry::Register("Dialogs/" + name, [layer, force, order](engine::GameObject& root) {
      // Has to come first: the lines below use the root's canvas, and nothing else here adds one.
      PopupLayout::Root(root);
      root.GetComponent<engine::Canvas>()->SetSortingLayer(layer);
      root.GetComponent<engine::Canvas>()->SetSortingOrder(order);
      root.AddComponent<LayerDialog>()->SetForceCurrentCanvasOrder(force);
    });
  }
};

// Never answers a friend request by itself. It stores the id and both callbacks, and the test
// calls one of them, or both, when it wants. Each energy kind has a balance of 4.
class FakeAccount : public IDialogAccount {
public:
  std::string LocalPlayFabId() const override { return "ME01"; }
  std::vector<DialogFriendEntry> Friends() const override { return friends; }
  int GetEnergyAmount(std::string_view) const override { return 4; }
  void SendFriendRequest(const std::string& id, std::function<void()> onSent,
                         std::function<void(std::optional<int>)> onFailed) override {
    sentTo.push_back(id);
    sent = std::move(onSent);
    failed = std::move(onFailed);
  }
  std::vector<DialogFriendEntry> friends;
  std::vector<std::string> sentTo;
  std::function<void()> sent;
  std::function<void(std::optional<int>)> failed;
};

class DialogManagerTest : public testing::Test {
protected:
  // The fixture keeps a plain pointer and does not delete the manager.
  void SetUp() override { manager = dialogtest::MakeDialogManager(); }
  DialogManager* manager = nullptr;
};

TEST_F(DialogManagerTest, StacksPerLayerFromTenAndClosesNewestFirst) {
  LayerDialog::Register("LayerDialog", 1, false, 0);
  auto* first = manager->OpenWarningPopupView("T", "M", true, true);
  auto* second = manager->OpenConfirmationPopup("T", "M", nullptr);
  auto* other = manager->SpawnDialogTemplate<LayerDialog>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(other, nullptr);
  // Each layer counts on its own from 10: the two dialogs on the default layer get 10 and 11, and
  // the one on layer 1 gets 10 again.
  EXPECT_EQ(first->Canvas()->SortingOrder(), 10);
  EXPECT_EQ(second->Canvas()->SortingOrder(), 11);
  EXPECT_EQ(other->Canvas()->SortingOrder(), 10);
  EXPECT_TRUE(first->Canvas()->OverridesSorting());
  EXPECT_EQ(first->gameObject()->GetName(), "WarningPopupView");
  EXPECT_EQ(manager->GetDialog<ConfirmationPopup>(), second);

  first->Close();
  auto* third = manager->OpenClickPreventerPopup();
  // Closing the first dialog frees 10, but the next order is one above the highest still open on
  // the layer: 11 + 1 = 12. Reusing 10 would put the newest dialog underneath.
  EXPECT_EQ(third->Canvas()->SortingOrder(), 12);
  EXPECT_EQ(manager->CountOpenDialogs(), 3);

  std::vector<std::string> closed;
  // Subscribed in opening order, so the reversed list below can only come from the order of
  // closing.
  for (IDialog* dialog : std::vector<IDialog*>{second, other, third}) {
    dialog->OnDialogClosedEvent().Add(
        [&closed, dialog] { closed.push_back(dynamic_cast<engine::Component*>(dialog)->gameObject()->GetName()); });
  }
  manager->CloseAllOpenedDialogs();
  // The newest goes first across all layers, not layer by layer.
  EXPECT_EQ(closed, (std::vector<std::string>{"ClickPreventerPopup", "LayerDialog", "ConfirmationPopup"}));
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
  // The objects are looked for only after a frame has passed since the closing.
  HeadlessDriver::Frames(1);
  EXPECT_EQ(HeadlessDriver::Find("ConfirmationPopup"), nullptr);
}

TEST_F(DialogManagerTest, KeepsAForcedOrderAndStacksTheNextOneAboveIt) {
  LayerDialog::Register("LayerDialog", 0, true, 40);
  auto* kept = manager->SpawnDialogTemplate<LayerDialog>();
  // The forced 40 is kept where a stacked dialog would have got 10, and the next one on the same
  // layer counts on from it.
  EXPECT_EQ(kept->Canvas()->SortingOrder(), 40);
  EXPECT_EQ(manager->OpenWarningPopupView("T", "M", true, true)->Canvas()->SortingOrder(), 41);
}

// A screen's blocker opened while a popup is up goes under it: the popup still takes its press,
// and what opens later stacks above both.
TEST_F(DialogManagerTest, ABlockerUnderOpenDialogsLeavesThemPressable) {
  // The popup opens before the blocker, so ordinary stacking would put the blocker on top and
  // cover the button.
  auto* earlier = manager->OpenWarningPopupView("T", "M", true, true);
  auto* blocker = manager->OpenClickPreventerPopupUnderOpenDialogs();
  ASSERT_NE(blocker, nullptr);
  EXPECT_LT(blocker->Canvas()->SortingOrder(), earlier->Canvas()->SortingOrder());
  engine::GameObject* ok = HeadlessDriver::Find("OkButton", engine::IncludeInactive::No);
  ASSERT_NE(ok, nullptr);
  engine::GameObject* top = engine::EventSystem::Raycast(HeadlessDriver::ScreenPointOf(*ok)).gameObject.Get();
  // The ray may hit the button itself or one of its children, and both count as pressing it.
  EXPECT_TRUE(top == ok || (top != nullptr && top->IsChildOf(ok))) << (top != nullptr ? top->GetName() : "nothing");
  auto* later = manager->OpenConfirmationPopup("T", "M", nullptr);
  EXPECT_GT(later->Canvas()->SortingOrder(), earlier->Canvas()->SortingOrder());
  EXPECT_EQ(manager->CountOpenDialogs(), 3);
  // Nothing open: an ordinary blocker.
  manager->CloseAllOpenedDialogs();
  // With no open dialog to go under, it starts at 10 like any first dialog.
  EXPECT_EQ(manager->OpenClickPreventerPopupUnderOpenDialogs()->Canvas()->SortingOrder(), 10);
}

TEST_F(DialogManagerTest, ClosingTwiceRaisesBothClosedEventsAgain) {
  auto* popup = manager->OpenWarningPopupView("T", "M", true, true);
  int own = 0;
  int managers = 0;
  popup->OnDialogClosedEvent().Add([&own] { ++own; });
  manager->OnDialogClosedEvent().Add([&managers] { ++managers; });
  manager->CloseAllOpenedDialogs();
  // No frame has run since the first closing, so the popup pointer can still be used. The second
  // Close raises both events again, so a listener has to cope with more than one call, but the
  // dialog is not counted down twice.
  popup->Close();
  EXPECT_EQ(own, 2);
  EXPECT_EQ(managers, 2);
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
  HeadlessDriver::Frames(1);
  EXPECT_EQ(HeadlessDriver::Find("WarningPopupView"), nullptr);
}

TEST_F(DialogManagerTest, ADialogWithoutATemplateIsNotOpenedAndLeavesNothingBehind) {
  engine::LogCapture log;
  // Opening can fail, so callers have to be ready for null. The failed dialog is not counted as
  // open either.
  EXPECT_EQ(manager->OpenSettingsDialog(), nullptr);
  EXPECT_TRUE(log.Contains(
      engine::LogLevel::Error,
      "DialogManager: no template 'Dialogs/SettingsDialog' for dialog SettingsDialog; the dialog is not opened"));
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
}

class FriendRequestTest : public DialogManagerTest {
protected:
  void SetUp() override {
    DialogManagerTest::SetUp();
    // The manager exists only after the base SetUp, so the account is set after it.
    manager->SetAccount(account);
  }
  // Brings the flow to the point where the request is out and the click preventer is up, and the
  // account holds both callbacks. A failed ASSERT here ends only this helper, not the test that
  // called it.
  void ConfirmRequest() {
    manager->StartFriendRequestFlow("FRIEND7", "Kim");
    auto* confirmation = manager->GetDialog<ConfirmationPopup>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->YesButton()->OnClick().Invoke();
    ASSERT_NE(manager->GetDialog<ClickPreventerPopup>(), nullptr);
  }
  std::shared_ptr<FakeAccount> account = std::make_shared<FakeAccount>();
};

TEST_F(FriendRequestTest, AFailedCallClosesItsClickPreventer) {
  ConfirmRequest();
  // A failure without an error code closes the blocker and shows no warning, so nothing stays
  // open.
  account->failed(std::nullopt);
  EXPECT_EQ(manager->GetDialog<ClickPreventerPopup>(), nullptr);
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
  // A re-sent request that succeeds later finds the blocker gone and still reports.
  HeadlessDriver::Frames(1);
  // The blocker was closed a frame ago, so the success callback must not count on it still being
  // there.
  account->sent();
  EXPECT_NE(manager->GetDialog<WarningPopupView>(), nullptr);
}

TEST_F(FriendRequestTest, AnAlreadyFriendsErrorShowsTheWarning) {
  ConfirmRequest();
  // This error code leads to a warning of its own, where a failure without a code shows none.
  account->failed(1183);
  EXPECT_EQ(manager->GetDialog<ClickPreventerPopup>(), nullptr);
  auto* warning = manager->GetDialog<WarningPopupView>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->Data().Title(), "ALREADY_FRIENDS_POPUP_TITLE");
}

TEST_F(FriendRequestTest, OwnIdAndKnownFriendsSendNothing) {
  // Ids are compared without regard to case: "me01" matches the account's "ME01", and "friend7"
  // below matches "FRIEND7". For the player's own id not even a dialog opens.
  manager->StartFriendRequestFlow("me01", "Me");
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
  account->friends = {{"friend7", false, true}};
  manager->StartFriendRequestFlow("FRIEND7", "Kim");
  auto* warning = manager->GetDialog<WarningPopupView>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->Data().Title(), "ALREADY_SENT_FRIENDS_POPUP_TITLE");
  // Covers both calls: neither reached the account.
  EXPECT_TRUE(account->sentTo.empty());
}

TEST_F(FriendRequestTest, NotEnoughEnergyWarningNamesTheNeedAndTheBalance) {
  // Each line of the data holds a key, a tab and the text. In the message {0} is the amount
  // needed, {1} the name of the energy and {2} the balance.
  Localization::LocalizationManager::SetLocalizationFileData(
      "NOT_ENOUGH_ENERGY_POPUP_TITLE\tNo energy\nNOT_ENOUGH_ENERGY_POPUP_MESSAGE\tNeed {0} {1}, you have {2}\n"
      "RESOURCE_TYPE_BLUEENERGY\tblue energy");
  // 10 fills {0}, BlueEnergy is looked up as "blue energy" for {1}, and the fake account's 4 fills
  // {2}.
  auto* warning = manager->OpenNotEnoughEnergyWarningPopup(TestEnergyType::BlueEnergy, 10);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->Data().Title(), "No energy");
  EXPECT_EQ(warning->Data().Text(), "Need 10 blue energy, you have 4");
  EXPECT_TRUE(warning->Data().CanCloseByOverlay());
  EXPECT_TRUE(warning->Data().AutoClose());
  // The popup closes itself on OK, without a handler from the caller.
  warning->OkButton()->OnClick().Invoke();
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
}

// Uses the base fixture, which sets no account. The warning still opens, with 0 as the balance.
TEST_F(DialogManagerTest, NotEnoughEnergyWarningWithoutAnAccountShowsZeroAndSaysSo) {
  // The text leaves out {1}, which shows that a message need not use each value it is offered.
  Localization::LocalizationManager::SetLocalizationFileData("NOT_ENOUGH_ENERGY_POPUP_MESSAGE\tNeed {0}, you have {2}");
  engine::LogCapture log;
  auto* warning = manager->OpenNotEnoughEnergyWarningPopup(TestEnergyType::PurpleEnergy, 5);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->Data().Text(), "Need 5, you have 0");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "DialogManager: no account is set; the energy warning shows a balance of 0"));
}

} // namespace

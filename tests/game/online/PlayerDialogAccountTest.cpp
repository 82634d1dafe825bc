#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "foundation/popups/WarningPopupView.h"
#include "game/online/OnlineComposition.h"
#include "game/online/PlayerDialogAccount.h"
#include "multiplayer/friends/FriendEntry.h"
#include "progression/common/ResourceType.h"
#include "tests/foundation/dialogs/DialogTestScene.h"
#include "tests/multiplayer/friends/FriendsBackend.h"

#include <gtest/gtest.h>

namespace Marivel::Testing {
namespace {

using backendtest::OtherPlayer;
using backendtest::RunUntil;

// The running game's dialog manager with its account installed, over the local backend.
class PlayerDialogAccountTest : public ::testing::Test {
protected:
  void SetUp() override {
    Localization::LocalizationManager::SetLocalizationFileData(
        "NOT_ENOUGH_ENERGY_POPUP_MESSAGE\tNeed {0} {1}, you have {2}\n"
        "START_FRIEND_POPUP_REQUEST_WAS_SENT\tSent\n"
        "ALREADY_SENT_FRIENDS_POPUP_TITLE\tAlready sent\n"
        "RESOURCE_TYPE_BE\tblue energy");
    manager = dialogtest::MakeDialogManager();
    Game::OnlineComposition::InstallDialogAccount(*manager);
  }

  // Confirms the request to `id` and runs until the backend's answer closes the blocker.
  void SendRequest(const std::string& id) {
    manager->StartFriendRequestFlow(id, "Bo");
    auto* confirmation = manager->GetDialog<ConfirmationPopup>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->YesButton()->OnClick().Invoke();
    ASSERT_NE(manager->GetDialog<ClickPreventerPopup>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return manager->GetDialog<ClickPreventerPopup>() == nullptr; }));
  }

  FriendsBackend backend;
  DialogManager* manager = nullptr;
};

TEST_F(PlayerDialogAccountTest, EnergyWarningShowsThePlayersBalance) {
  backend.session.account->Energy = {EnergyModel(EnergyType::PurpleEnergy, 3), EnergyModel(EnergyType::BlueEnergy, 7)};
  auto* warning = manager->OpenNotEnoughEnergyWarningPopup(ResourceType::BE, 10);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->Data().Text(), "Need 10 blue energy, you have 7");

  // Both spellings of an energy are read; what is no energy reads 0.
  Game::PlayerDialogAccount account;
  EXPECT_EQ(account.GetEnergyAmount("PurpleEnergy"), 3);
  EXPECT_EQ(account.GetEnergyAmount("PE"), 3);
  EXPECT_EQ(account.GetEnergyAmount("SC"), 0);
}

TEST_F(PlayerDialogAccountTest, FriendRequestReachesTheOtherPlayerOnce) {
  OtherPlayer bo(backend.session.server, "bo");
  SendRequest(bo.playFabId);
  auto* sent = manager->GetDialog<WarningPopupView>();
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->Data().Text(), "Sent");
  // The backend holds the request, and the account's list was read again before the answer.
  const FriendsByState lists = FriendsByState::OfAccount();
  ASSERT_EQ(lists.Sent.size(), 1u);
  EXPECT_EQ(lists.Sent.front().Id(), bo.playFabId);
  manager->CloseAllOpenedDialogs();

  // Asking again finds the pending request in the account and sends nothing.
  manager->StartFriendRequestFlow(bo.playFabId, "Bo");
  auto* again = manager->GetDialog<WarningPopupView>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Data().Title(), "Already sent");
  EXPECT_EQ(manager->GetDialog<ConfirmationPopup>(), nullptr);
  // The own id is never offered.
  manager->CloseAllOpenedDialogs();
  manager->StartFriendRequestFlow(backend.Me(), "Me");
  EXPECT_EQ(manager->CountOpenDialogs(), 0);
}

} // namespace
} // namespace Marivel::Testing

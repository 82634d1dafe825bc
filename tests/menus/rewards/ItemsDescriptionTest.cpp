/*
 * Opens the items description popup through a dialog manager and checks that its two ways of
 * closing differ only in whether the action runs. The reward row is tested by itself under a plain
 * parent, as it needs no dialog manager.
 */
#include "menus/rewards/ItemsDescriptionPopup.h"
#include "menus/rewards/StageInfoScrolledRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/dialogs/DialogManager.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

class ItemsDescription : public ::testing::Test {
protected:
  void SetUp() override {
    ItemsDescriptionPopup::RegisterTemplate();
    engine::GameObject* root = engine::GameObject::Create("DialogCanvas");
    root->AddComponent<engine::RectTransform>();
    dialogs = root->AddComponent<DialogManager>();
    dialogs->SetCanvas(root->AddComponent<engine::Canvas>());
    dialogs->SetDialogParent(root->transform());
    dialogs->Initialize();
  }
  DialogManager* dialogs = nullptr;
};

TEST_F(ItemsDescription, OkRunsTheActionAndTheOverlayClosesWithoutIt) {
  int ran = 0;
  // The action only counts its runs, so closing without it can be told from running it twice.
  auto* popup = dialogs->OpenItemsDescriptionPopup("Boosters", std::vector<std::string>{"5001", "5002"}, [&] { ++ran; });
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TitleLabel(), "Boosters") << "shown as it stands";
  ASSERT_EQ(popup->Views().size(), 2u);
  EXPECT_EQ(popup->Views()[1]->Target(), "5002");
  popup->OverlayButton()->OnClick().Invoke();
  // The open dialogs are counted after a frame has passed, once the closing has been carried out.
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(dialogs->CountOpenDialogs(), 0);

  // The first popup is closed by now, so the OK button needs a new one.
  popup = dialogs->OpenItemsDescriptionPopup("Boosters", std::vector<std::string>{"5001"}, [&] { ++ran; });
  popup->OkButton()->OnClick().Invoke();
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(dialogs->CountOpenDialogs(), 0);
}

TEST(StageInfoScrolledRewardView, EveryShowStartsAtTheBeginningOfTheRow) {
  engine::GameObject* parent = engine::GameObject::Create("Panel");
  parent->AddComponent<engine::RectTransform>();
  auto* row = StageInfoScrolledRewardView::Build(*parent, "Rewards", {0.0f, 0.0f}, {600.0f, 200.0f});
  std::vector<RewardData> rewards;
  for (int i = 0; i < 6; ++i) rewards.emplace_back("Coins", "SC", 10 * (i + 1));
  row->Show(rewards);
  // Moves the content 420 to the left, as a player's scrolling would, so that the second Show has
  // something to undo.
  row->Scroll()->Content()->SetAnchoredPosition({-420.0f, 0.0f});
  row->Show(rewards);
  EXPECT_EQ(row->Scroll()->Content()->AnchoredPosition().x, 0.0f);
  // Six and not twelve: the second Show replaces the earlier rewards instead of adding to them.
  EXPECT_EQ(row->Views().size(), 6u);
}

} // namespace
} // namespace Marivel

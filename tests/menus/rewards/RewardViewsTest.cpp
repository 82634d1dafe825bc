/*
 * Checks the popups and views that present rewards, from a single reward view to the cards turned
 * after a match. Popups are opened through the fixture's dialog manager, used by their buttons and
 * then expected to be gone one frame later. The card animation is followed by running the headless
 * driver for a counted number of frames, so the moments checked depend on the frame step and not
 * on real time.
 */
#include "menus/rewards/ReceivedItemsPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/levelup/LevelUpDialog.h"
#include "menus/rewards/CardRewardView.h"
#include "menus/rewards/ItemsDescriptionPopup.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "menus/rewards/StageInfoScrolledRewardView.h"

#include <gtest/gtest.h>

#include <vector>

namespace Marivel {
namespace {

class RewardViewsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ReceivedItemsPopup::RegisterTemplate();
    PostMatchRewardsPopup::RegisterTemplate();
    engine::GameObject* root = engine::GameObject::Create("DialogCanvas");
    root->AddComponent<engine::RectTransform>();
    dialogs = root->AddComponent<DialogManager>();
    dialogs->SetCanvas(root->AddComponent<engine::Canvas>());
    dialogs->SetDialogParent(root->transform());
    dialogs->Initialize();
  }

  // Names count from 0 and amounts from 1, so Rewards(4) ends with "Reward 3" and the amount 4.
  static std::vector<RewardData> Rewards(int n) {
    std::vector<RewardData> rewards;
    for (int i = 0; i < n; ++i) {
      rewards.emplace_back("Reward " + std::to_string(i), "SC", i + 1);
    }
    return rewards;
  }

  DialogManager* dialogs = nullptr;
};

TEST_F(RewardViewsTest, ReceivedItemsFillThreeOnTopAndTheRestBelow) {
  struct Case {
    int rewards;
    std::size_t top;
    std::size_t bottom;
  };
  // Three rewards just fill the top row and leave the lower one hidden, four spill the first one
  // over, and seven show that the lower row takes more than three.
  for (const Case& c : {Case{3, 3, 0}, Case{4, 3, 1}, Case{7, 3, 4}}) {
    SCOPED_TRACE(c.rewards);
    auto* popup = dialogs->OpenReceivedItemsPopup("ACHIEVEMENTS_ITEMSRECEIVEDMESSAGE", Rewards(c.rewards));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TopRow()->Views().size(), c.top);
    EXPECT_EQ(popup->BottomRow()->gameObject()->ActiveSelf(), c.bottom > 0);
    if (c.bottom > 0) {
      EXPECT_EQ(popup->BottomRow()->Views().size(), c.bottom);
      // The fourth reward is the first one below, so the order runs on from the top row without a
      // gap or a repeat.
      EXPECT_EQ(popup->BottomRow()->Views().front()->Target().DisplayName, "Reward 3");
    }
    popup->CloseButton()->OnClick().Invoke();
    // The popup has to be gone before the next case opens its own, or the count would no longer be
    // 0.
    engine::HeadlessDriver::Frames(1, 0.05f);
    EXPECT_EQ(dialogs->CountOpenDialogs(), 0);
  }
}

TEST_F(RewardViewsTest, AReusedRewardViewForgetsTheAmountAndIconItShowedBefore) {
  engine::GameObject* parent = engine::GameObject::Create("Row");
  parent->AddComponent<engine::RectTransform>();
  RewardView* view = RewardView::Build(*parent, "Reward", {0.0f, 0.0f}, 160.0f);
  view->Show(RewardData("Coins", "SC", 30));
  EXPECT_EQ(view->AmountText()->GetText(), "30");
  // The view still holds the 30 and its icon from the first Show. An amount of 0 has to empty the
  // text instead of writing "0", and the old icon has to be switched off.
  view->Show(RewardData("Title", "", 0));
  EXPECT_EQ(view->AmountText()->GetText(), "");
  EXPECT_FALSE(view->Icon()->gameObject()->ActiveSelf());
  EXPECT_EQ(view->NameText()->GetText(), "Title");
}

TEST_F(RewardViewsTest, CardsTurnOneAfterAnotherAndNextFadesInWhenTheLastStarts) {
  CardRewardData card{"Ratings/S", RewardData("Coins", "SC", 5), "1"};
  auto* popup = dialogs->OpenPostMatchRewardsPopup(std::vector<CardRewardData>{card, card, card});
  ASSERT_NE(popup, nullptr);
  int finished = 0;
  // Added before any frame runs, so the event cannot fire unnoticed.
  popup->OnAnimationsFinishedEvent.Add([&finished] { ++finished; });
  // Cards start 0.3 s apart from 0.7 s on, so the last of three starts at 0.7 + 2 × 0.3 = 1.3 s.
  // With no cards the same sum goes one step back, 0.7 − 0.3 = 0.4 s, and stays positive.
  EXPECT_FLOAT_EQ(popup->NextButtonFadeDelay(3), 1.3f);
  EXPECT_FLOAT_EQ(popup->NextButtonFadeDelay(0), 0.4f);
  ASSERT_EQ(popup->Cards().size(), 3u);
  CardRewardView* first = popup->Cards()[0].Get();
  CardRewardView* last = popup->Cards()[2].Get();
  EXPECT_TRUE(first->BackText()->gameObject()->ActiveSelf());
  EXPECT_TRUE(first->BackImage()->gameObject()->ActiveSelf());
  // 1.25 s: card 0 (0.7–1.7 s) has turned its face, card 2 (1.3–2.3 s) not yet.
  engine::HeadlessDriver::Frames(25, 0.05f);
  EXPECT_TRUE(first->Front()->ActiveSelf());
  EXPECT_FALSE(last->Front()->ActiveSelf());
  EXPECT_EQ(finished, 0);
  // 1.65 s: the Next button is in while the last card still turns.
  engine::HeadlessDriver::Frames(8, 0.05f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(last->Back()->ActiveSelf());
  popup->NextButton()->OnClick().Invoke();
  engine::HeadlessDriver::Frames(1, 0.05f);
  EXPECT_EQ(dialogs->CountOpenDialogs(), 0);
}

TEST(LevelUpDialog, LevelsAreWrittenWithTwoDigits) {
  // One digit gets a leading zero, and a number that already has two stays as it is.
  EXPECT_EQ(MainMenu::LevelUpDialog::TwoDigits(3), "03");
  EXPECT_EQ(MainMenu::LevelUpDialog::TwoDigits(10), "10");
}

TEST_F(RewardViewsTest, ItemsDescriptionOkRunsTheActionTheOverlayDoesNot) {
  // The fixture registers only its two reward popups, so this test adds the template it needs
  // itself.
  ItemsDescriptionPopup::RegisterTemplate();
  int ran = 0;
  auto* popup =
      dialogs->OpenItemsDescriptionPopup("Boosters", std::vector<std::string>{"5001", "5002"}, [&] { ++ran; });
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TitleLabel(), "Boosters") << "shown as it stands";
  ASSERT_EQ(popup->Views().size(), 2u);
  EXPECT_EQ(popup->Views()[1]->Target(), "5002");
  // The overlay closes the popup but must leave the counter at 0; the second popup below shows
  // that OK raises it.
  popup->OverlayButton()->OnClick().Invoke();
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(dialogs->CountOpenDialogs(), 0);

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
  // Shifts the row away from its start, so an x of 0 after the second Show can only come from a
  // reset.
  row->Scroll()->Content()->SetAnchoredPosition({-420.0f, 0.0f});
  row->Show(rewards);
  EXPECT_EQ(row->Scroll()->Content()->AnchoredPosition().x, 0.0f);
  EXPECT_EQ(row->Views().size(), 6u);
}

} // namespace
} // namespace Marivel

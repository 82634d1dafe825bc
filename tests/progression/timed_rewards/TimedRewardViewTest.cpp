/*
 * Drives the timed reward view from a button click to its outcome, with a backend that either
 * fails or grants one reward. A click goes through TimedRewardsManager to that backend, and a
 * granted reward ends in the received-items opener, which the fixture replaces to record what it
 * was given. SetUp has to register the dialog manager, account and backend before a test shows the
 * view and clicks.
 */
#include "progression/timed_rewards/TimedRewardView.h"

#include "engine/core/Engine.h"
#include "progression/timed_rewards/TimedRewardsManager.h"
#include "tests/foundation/dialogs/DialogTestScene.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {
namespace {

class OfflineTimedRewardsBackend : public ITimedRewardsBackend {
public:
  void TryGetTimedReward(std::function<void(const TryGetTimedRewardResult&)> onResult,
                         std::function<void(const std::string&)> onFailure) override {
    if (fail) {
      onFailure("offline");
    } else {
      // Answers inside the call itself, so a test can look at the outcome right after the click.
      onResult(TryGetTimedRewardResult{1, true, {GameLevelReward("SC", 10, ResourceSource::TimedReward)}, {}});
    }
  }
  bool fail = true;
};

class TimedRewardViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    manager = dialogtest::MakeDialogManager();
    // The empty deleter keeps the container from deleting the manager, which the fixture holds
    // only as a raw pointer.
    Common::Container::ContainerManager::AddOrReplace<DialogManager>(
        std::shared_ptr<DialogManager>(manager, [](DialogManager*) {}));
    Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    TimedRewardsManager::SetBackend(backend);
    auto* object = engine::GameObject::Create("TimedRewardView");
    button = object->AddComponent<engine::Button>();
    text = object->AddComponent<engine::Text>();
    toggle = object->AddComponent<engine::Toggle>();
    view = object->AddComponent<TimedRewardView>();
    view->SetWidgets(button, text, toggle);
    // The opener is set on the class, not on this one view, and captures the fixture, so it may
    // run only while the fixture lives.
    TimedRewardView::SetReceivedItemsOpener([this](const std::string& key, const std::vector<RewardData>& items) {
      openedKey = key;
      openedItems = items.size();
    });
  }

  DialogManager* manager = nullptr;
  std::shared_ptr<OfflineTimedRewardsBackend> backend = std::make_shared<OfflineTimedRewardsBackend>();
  engine::Button* button = nullptr;
  engine::Text* text = nullptr;
  engine::Toggle* toggle = nullptr;
  TimedRewardView* view = nullptr;
  std::string openedKey;
  std::size_t openedItems = 0;
};

TEST_F(TimedRewardViewTest, FailedClaimClosesTheClickPreventer) {
  view->Show(TimedReward{});
  // Counted after Show, so that a dialog opened by the failed claim and left open would raise the
  // number.
  const int before = manager->CountOpenDialogs();
  button->OnClick().Invoke();
  engine::Engine::Tick(0.1f);
  EXPECT_EQ(manager->CountOpenDialogs(), before);
  EXPECT_TRUE(openedKey.empty());
}

TEST_F(TimedRewardViewTest, ClaimShowsTheRewardsAndShowingTwiceKeepsOneHandler) {
  backend->fail = false;
  view->Show(TimedReward{});
  // Hiding and showing again must not leave a second subscription behind; the subscriber count at
  // the end proves it.
  view->Hide();
  view->Show(TimedReward{});
  EXPECT_FALSE(button->Interactable());
  // Invoking the click event runs its handlers even though the button isn't interactable, so the
  // claim goes ahead without waiting for a reward to fall due.
  button->OnClick().Invoke();
  EXPECT_EQ(openedKey, "TIMED_REWARD_VIEW_MESSAGE");
  EXPECT_EQ(openedItems, 1u);
  EXPECT_EQ(TimedRewardsManager::OnIsRewardAvailableChangedEvent().SubscriberCount(), 1);
}

} // namespace
} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards

/*
 * Drives the timed-reward tile from the manager's state. While shown it listens to two manager
 * events that carry no data, so each handler reads the current value from TimedRewardsManager and
 * writes it to the widgets. A click opens a click blocker, asks the manager for the reward and,
 * when the answer arrives, removes the blocker and hands the rewards to the installed opener.
 * SetWidgets has to run before Show for the click handler to be attached.
 */
#include "progression/timed_rewards/TimedRewardView.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "progression/timed_rewards/TimedRewardsManager.h"

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

namespace {

// Kept in a function so the reset is registered once, on first use; the reset drops the installed
// opener.
TimedRewardView::ReceivedItemsOpener& Opener() {
  static TimedRewardView::ReceivedItemsOpener opener;
  static const bool registered =
      engine::StaticResets::Register("TimedRewardView.ReceivedItemsOpener", [] { opener = nullptr; });
  (void)registered;
  return opener;
}

} // namespace

void TimedRewardView::SetReceivedItemsOpener(ReceivedItemsOpener opener) { Opener() = std::move(opener); }

void TimedRewardView::SetWidgets(engine::Button* button, engine::Text* text, engine::Toggle* toggle) {
  getButton = button;
  timeText = text;
  rewardAvailableToggle = toggle;
}

void TimedRewardView::Show(const TimedReward& reward) {
  BaseTargetViewer::Show(reward);
  dialogManager = Common::Container::ContainerManager::Get<DialogManager>().get();
  Subscribe();
  if (engine::Button* button = getButton.Get()) {
    // The token is kept so Hide can remove this handler, which captures this.
    clickListener = EventCallbackExtensions::ReplaceListeners(button->OnClick(), [this] { OnClaimClicked(); });
  }
  // The event reports only later changes, so the present state is drawn by hand.
  OnAvailabilityChanged();
}

void TimedRewardView::Hide() {
  BaseTargetViewer::Hide();
  Unsubscribe();
  if (engine::Button* button = getButton.Get()) {
    button->OnClick().RemoveListener(clickListener);
  }
}

void TimedRewardView::OnDestroy() {
  BaseTargetViewer::OnDestroy();
  Unsubscribe();
}

void TimedRewardView::Subscribe() {
  // Removed first, so showing the view again never doubles its handlers.
  Unsubscribe();
  subscriptions.Add(TimedRewardsManager::OnTimeLeftToRewardChangedEvent().Connect([this] { OnTimeLeftChanged(); }));
  subscriptions.Add(
      TimedRewardsManager::OnIsRewardAvailableChangedEvent().Connect([this] { OnAvailabilityChanged(); }));
}

void TimedRewardView::Unsubscribe() { subscriptions.DisconnectAll(); }

void TimedRewardView::OnTimeLeftChanged() {
  if (engine::Text* text = timeText.Get()) {
    text->SetText(StringExtensions::ToTimeString(TimedRewardsManager::TimeLeftToReward()));
  }
}

void TimedRewardView::OnAvailabilityChanged() {
  const bool available = TimedRewardsManager::IsRewardAvailable();
  if (engine::Toggle* toggle = rewardAvailableToggle.Get()) {
    toggle->SetIsOn(available);
  }
  if (engine::Button* button = getButton.Get()) {
    button->SetInteractable(available);
  }
}

void TimedRewardView::OnClaimClicked() {
  if (dialogManager != nullptr) {
    // Opened before the request: without a backend GetReward calls onFailure before it returns,
    // and the blocker must already be stored to be closed.
    clickPreventerPopup = dialogManager->OpenClickPreventerPopup();
  }
  // A failed claim must not leave the blocker over the menu.
  // The answer may come after the menu closed: the view is reached only while it exists.
  const engine::Ref<TimedRewardView> self(this);
  TimedRewardsManager::GetReward(
      [self](const TryGetTimedRewardResult& result) {
        if (TimedRewardView* view = self.Get()) {
          view->OnClaimResult(result);
        }
      },
      [self](const std::string&) {
        if (TimedRewardView* view = self.Get()) {
          view->CloseClickPreventer();
        }
      });
}

void TimedRewardView::OnClaimResult(const TryGetTimedRewardResult& result) {
  // Closed first, so the blocker goes away even when no opener is installed.
  CloseClickPreventer();
  std::vector<RewardData> items;
  for (const auto& reward : result.Rewards) {
    items.push_back(reward.ToRewardData());
  }
  if (const auto& opener = Opener()) {
    opener(MESSAGE_KEY, items);
  } else {
    engine::Debug::LogError("TimedRewardView: no received-items popup opener installed");
  }
}

void TimedRewardView::CloseClickPreventer() {
  ClickPreventerPopup* popup = clickPreventerPopup.Get();
  // The popup may already be gone or never have been opened; clearing the reference below makes a
  // second call do nothing.
  if (popup != nullptr && dialogManager != nullptr) {
    dialogManager->Close(popup->gameObject());
  }
  clickPreventerPopup = nullptr;
}

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards

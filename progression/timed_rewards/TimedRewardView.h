#pragma once

#include "engine/core/ConnectionList.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/rewards/RewardData.h"
#include "progression/timed_rewards/TimedReward.h"
#include "progression/timed_rewards/TryGetTimedRewardResult.h"

#include <functional>
#include <string>
#include <vector>

namespace Marivel {
class ClickPreventerPopup;
class DialogManager;
} // namespace Marivel

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

// The main menu's timed-reward tile: time left, a lit toggle and a claim button while a reward
// is ready. The received-items popup belongs to the menus, which install its opener.
class TimedRewardView : public Common::GUI::BaseTargetViewer<TimedReward> {
public:
  // Opens the received-items popup with a localization key and the rewards.
  using ReceivedItemsOpener = std::function<void(const std::string& messageKey, const std::vector<RewardData>& items)>;
  static void SetReceivedItemsOpener(ReceivedItemsOpener opener);

  static constexpr const char* MESSAGE_KEY = "TIMED_REWARD_VIEW_MESSAGE";

  void SetWidgets(engine::Button* button, engine::Text* text, engine::Toggle* toggle);

  void Show(const TimedReward& reward) override;
  void Hide() override;

protected:
  void OnDestroy() override;

private:
  void Subscribe();
  void Unsubscribe();
  void OnTimeLeftChanged();
  void OnAvailabilityChanged();
  void OnClaimClicked();
  void OnClaimResult(const TryGetTimedRewardResult& result);
  void CloseClickPreventer();

  engine::Ref<engine::Button> getButton;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Toggle> rewardAvailableToggle;
  DialogManager* dialogManager = nullptr;
  engine::Ref<ClickPreventerPopup> clickPreventerPopup;
  engine::ConnectionList subscriptions;
  int clickListener = 0;
};

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards

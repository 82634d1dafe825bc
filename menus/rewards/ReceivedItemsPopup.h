#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "hud/rewards/StageInfoRewardView.h"
#include "progression/rewards/RewardData.h"

#include <string>
#include <vector>

namespace Marivel {

// What the player just received: a message over up to two rows of rewards (three on top, the rest
// below). Opened by DialogManager::OpenReceivedItemsPopup(messageKey, rewards); it shows one frame
// after it is initialised, and its close button and overlay close it.
class ReceivedItemsPopup : public BaseDialogData<std::vector<RewardData>> {
public:
  static constexpr int REWARDS_FOR_TOP_VIEW = 3;

  static void BuildTemplate(engine::GameObject& root);
  // Registers the template under "Dialogs/ReceivedItemsPopup". Idempotent.
  static void RegisterTemplate();

  void SetMessageText(const std::string& key);

  StageInfoRewardView* TopRow() const { return topRewardsView.Get(); }
  StageInfoRewardView* BottomRow() const { return bottomRewardsView.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }

protected:
  void Awake() override;
  void OnInitialize() override;
  void OnDestroy() override;

private:
  engine::Routine ShowNextFrame();

  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<StageInfoRewardView> topRewardsView;
  engine::Ref<StageInfoRewardView> bottomRewardsView;
  engine::RoutineHandle appear;
};

} // namespace Marivel

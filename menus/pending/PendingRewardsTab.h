#pragma once

#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/LoadingIcon.h"
#include "foundation/widgets/TabContentView.h"
#include "menus/pending/PendingRewardView.h"
#include "progression/levels/PendingGameLevelReward.h"

#include <vector>

namespace Marivel {

// The rewards the backend keeps for the player until collected, one row each, with a button to
// collect one and a button to collect all. A reward is collected by its stable id, so a list that
// changed meanwhile can never hand over another reward. Every answer reloads the list.
class PendingRewardsTab : public Scripts::GUI::Tabs::TabContentView {
public:
  static constexpr const char* TEMPLATE = "Economy/PendingRewardsTab";

  static void RegisterTemplate();

  void TabSelected() override;
  void Hide() override;
  void Collect(const PendingGameLevelReward& reward);
  void CollectAll();

  const std::vector<PendingGameLevelReward>& Rewards() const { return rewards; }
  std::vector<PendingRewardView*> Rows() const;
  engine::ScrollRect* List() const { return scrollRect.Get(); }
  engine::Button* GetAllButton() const { return getAllButton.Get(); }
  bool NoRewardsShown() const;
  std::string MessageLabel() const { return messageText ? messageText->GetText() : std::string(); }

protected:
  void OnDestroy() override;

private:
  static void BuildTemplate(engine::GameObject& root);
  void Reload();
  void ShowRewards(const std::vector<PendingGameLevelReward>& received);
  void OnFailed(const std::string& error);

  std::vector<PendingGameLevelReward> rewards;
  std::vector<engine::Ref<PendingRewardView>> rows;
  engine::Ref<engine::GameObject> rowsContent;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<LoadingIcon> loadingIcon;
  engine::Ref<engine::Button> getAllButton;
  engine::Ref<engine::GameObject> noRewardsMarker;
  engine::Ref<engine::Text> messageText;
  bool busy = false;
  engine::LifeToken life;
};

} // namespace Marivel

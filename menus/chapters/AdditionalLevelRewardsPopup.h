#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/chapters/AdditionalRewardItemView.h"
#include "progression/levels/LevelProgress.h"

#include <array>
#include <vector>

namespace Marivel {

// The achievements of the selected level in three groups (score, combo, full combo), the
// completed ones switched on. Opened with DialogManager::OpenAdditionalLevelRewardsPopup.
class AdditionalLevelRewardsPopup : public BaseDialogData<LevelProgress> {
public:
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  const std::vector<int>& CompletedAchievements() const { return completedAchievements; }
  // The tiles of group k (0 score, 1 combo, 2 full combo) as last spawned.
  const std::vector<AdditionalRewardItemView*>& Tiles(int group) const {
    return tiles.at(static_cast<std::size_t>(group));
  }
  engine::Button* CloseButton() const { return closeButton.Get(); }

protected:
  void Awake() override;
  void OnInitialize() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::Button> closeButton;
  std::array<engine::Ref<Common::GUI::ViewSpawner>, 3> additionalRewardItemSpawners;
  std::array<std::vector<AdditionalRewardItemView*>, 3> tiles;
  std::vector<int> completedAchievements;
};

} // namespace Marivel

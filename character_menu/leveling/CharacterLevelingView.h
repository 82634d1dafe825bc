#pragma once

#include "character_menu/leveling/LevelingView.h"

namespace Marivel {

// The leveling panel that also prices the levels the selection reaches, prints the price on its
// level-up button and passes it on with the click.
class CharacterLevelingView : public LevelingView {
public:
  static constexpr const char* MAXED_TITLE_KEY = "CHARACTER_LEVELING_VIEW_MAXED_LEVEL_TITLE";
  static constexpr const char* MAXED_MESSAGE_KEY = "CHARACTER_LEVELING_VIEW_MAXED_LEVEL_MESSAGE";

  void Show(const LevelingViewData& data) override;
  void RefreshTargetLevelDisplayData() override;
  std::optional<std::vector<PlayFabPrice>> GetPricesForTargetLevel() const override;
  void RefreshPurchaseButton();
  void ShowMaxLevelReachedPopup();
  engine::Text* LevelUpButtonText() const { return levelUpButtonText.Get(); }
};

} // namespace Marivel

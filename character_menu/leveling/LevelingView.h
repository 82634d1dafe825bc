#pragma once

#include "character_menu/experience/DemoExperienceBar.h"
#include "character_menu/leveling/LevelingViewData.h"
#include "character_menu/leveling/RaiseLevelRequest.h"
#include "character_menu/leveling/TrainingItemsGrid.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <optional>
#include <vector>

namespace Marivel {

// The training panel of the character menu: the player picks training items and spends them to
// raise what the opening's mode raises. The panel only previews; the mode asks the backend.
class LevelingView : public Common::GUI::BaseTargetViewer<LevelingViewData> {
public:
  // Builds the panel under `parent` (hidden until shown).
  template <typename TView>
  static TView* Build(engine::GameObject& parent);

  // Raised on every level-up click before anything is sent; a listener may refuse it.
  engine::Signal<RaiseLevelRequest&> OnRaiseLevelClickedEvent;
  engine::Color transitionTextColor{1.0f, 219.0f / 255.0f, 0.0f, 1.0f};

  void Show(const LevelingViewData& data) override;
  void Hide() override;
  void Refresh();
  void RefreshAll();
  void RefreshGrid();
  void RefreshDemoExperienceBar();
  void RefreshResetAndAutoButtons();
  virtual void RefreshTargetLevelDisplayData();
  int GetTargetExperience() const;
  int GetTargetLevel() const;
  virtual void OnLevelUpButtonClicked();
  virtual std::optional<std::vector<PlayFabPrice>> GetPricesForTargetLevel() const { return std::nullopt; }
  void OnAutoButtonButtonClicked();
  void OnResetButtonButtonClicked();
  void OnCloseButtonClicked();

  TrainingItemsGrid* Grid() const { return trainingItemsGrid.Get(); }
  engine::Button* LevelUpButton() const { return levelUpButton.Get(); }
  engine::Button* AutoButton() const { return autoButton.Get(); }
  engine::Button* ResetButton() const { return resetButton.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }
  engine::Text* TransitionText() const { return levelTransitionText.Get(); }
  engine::Text* TitleText() const { return titleText.Get(); }
  GUI::DemoExperienceBar* DemoBar() const { return demoExperienceBar.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;
  void Build();
  void SetLook(engine::Button* button, bool enabled);
  void OnTutorialCompleted(int id);
  void ListenToTutorial();
  void OnLevelingResultPopupClosed();

  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> autoButton;
  engine::Ref<engine::Button> levelUpButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> levelUpButtonText;
  engine::Ref<TrainingItemsGrid> trainingItemsGrid;
  engine::Ref<engine::Text> levelTransitionText;
  engine::Ref<engine::Text> titleText;
  // Where the selection would bring the bar, and what it plans.
  engine::Ref<GUI::DemoExperienceBar> demoExperienceBar;
  std::shared_ptr<GUI::DemoExperienceBarModel> demoExperienceBarModel;
  engine::Connection upgradedConnection;
  engine::Connection drinksConnection;
  engine::Connection popupClosedConnection;
  engine::Connection tutorialConnection;
};

} // namespace Marivel

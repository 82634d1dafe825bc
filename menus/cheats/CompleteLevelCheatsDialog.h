#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/tables/RatingLetters.h"
#include "foundation/widgets/LoadingIcon.h"
#include "progression/levels/GameLevel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Marivel {

class ClickPreventerPopup;

// The level-completion cheat: one button per rating letter; a press completes every listed level
// in a row with that letter, pausing a moment (real time) after every eighth so the backend is
// not flooded, behind the input blocker until the run ends or a call fails.
class CompleteLevelCheatsDialog : public engine::Component {
public:
  static constexpr int FIXED_DELAY_AFTER = 8;
  static constexpr float FIXED_DELAY = 2.0f;

  static CompleteLevelCheatsDialog* Build(engine::GameObject& parent);

  void Show(std::vector<std::shared_ptr<GameLevel>> levels);
  void Hide();
  void OnButtonClick(RatingLetters letter);
  bool Running() const { return running; }
  int CurrentLevelIndex() const { return currentLevelIndex; }
  float Progress() const;
  const std::vector<engine::Button*>& RatingButtons() const { return buttons; }
  std::string LevelsLabel() const { return levelIdsText ? levelIdsText->GetText() : std::string(); }
  std::string MessageLabel() const { return messageText ? messageText->GetText() : std::string(); }

private:
  void CompleteNextLevel(RatingLetters letter);
  void OnLevelDone(RatingLetters letter);
  void EndRun(const std::string& messageKey);
  engine::Routine ContinueAfterDelay(RatingLetters letter);

  std::vector<std::shared_ptr<GameLevel>> levels;
  std::vector<engine::Button*> buttons;
  engine::Ref<engine::GameObject> buttonRow;
  engine::Ref<engine::Text> levelIdsText;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<LoadingIcon> loadingIcon;
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<ClickPreventerPopup> clickPreventer;
  engine::RoutineHandle pause;
  int currentLevelIndex = 0;
  bool running = false;
  engine::LifeToken life;
};

} // namespace Marivel

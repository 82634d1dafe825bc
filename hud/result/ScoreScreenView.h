#pragma once

#include "battle/services/IScoreScreenView.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "hud/result/AccuracyResultsView.h"
#include "hud/rewards/StageInfoRewardView.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <vector>

namespace Marivel::GUI {

// The end-of-level result screen: the letter reached, the total score counted up, the accuracy
// rows, the rewards, the chapter line and the next-level and leave buttons. Input is blocked from
// Show until its animation ends (and when the screen is destroyed before that).
class ScoreScreenView : public engine::Component, public IScoreScreenView {
public:
  struct Parts {
    engine::RectTransform* scorePanel = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* titleText = nullptr;
    AccuracyResultsView* accuracyResultsView = nullptr;
    // Index n stands for the letter of value n.
    std::vector<engine::GameObject*> ratingLetters;
    engine::Button* nextLevelButton = nullptr;
    engine::Text* nextLevelButtonText = nullptr;
    engine::Text* multiplayerPositionText = nullptr;
    engine::Text* chapterNameText = nullptr;
    engine::GameObject* chapterNameTextParent = nullptr;
    engine::CanvasGroup* mainMenu = nullptr;
    StageInfoRewardView* stageInfoRewardViewTop = nullptr;
    std::vector<engine::Text*> accuracyLabels;
    std::vector<engine::Text*> accuracyScores;
    std::vector<engine::Color> accuracyColors;
    engine::GameObject* ratingEffect = nullptr;
  };
  void SetParts(const Parts& parts);

  void Show(const std::shared_ptr<BattleStats>& battleStats, const std::vector<GameLevelReward>& rewards) override;
  void RefreshNextLevelButton();
  void OnAnimationSequenceCompleted();
  void OnNextLevelButtonClicked();
  // What an achievements button on the screen answers: nothing for now (the screen has none).
  void OnAchievementsButtonClicked() {}

  std::shared_ptr<const GameLevel> NextLevel() const { return nextLevel; }
  engine::Button* NextLevelButton() const { return nextLevelButton.Get(); }
  bool IsInputBlocked() const { return clickPreventerPopup.Get() != nullptr; }
  // The animation's full length with the current durations.
  float SequenceDuration() const;

  float slideAnimationTime = 2.0f;
  float animationStepDelay = 0.2f;
  float textAnimationTime = 2.0f;
  float textEnumerateTime = 1.0f;
  float starAnimationTime = 1.0f;
  float spongeAnimationTime = 0.5f;

protected:
  void OnDestroy() override;

private:
  void CloseBlocker();
  void BuildSequence(float totalScore, engine::GameObject* letter);

  engine::Ref<engine::RectTransform> scorePanel;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<AccuracyResultsView> accuracyResultsView;
  std::vector<engine::Ref<engine::GameObject>> ratingLetters;
  engine::Ref<engine::Button> nextLevelButton;
  engine::Ref<engine::Text> nextLevelButtonText;
  engine::Ref<engine::Text> multiplayerPositionText;
  engine::Ref<engine::Text> chapterNameText;
  engine::Ref<engine::GameObject> chapterNameTextParent;
  engine::Ref<engine::CanvasGroup> mainMenu;
  engine::Ref<StageInfoRewardView> stageInfoRewardViewTop;
  std::vector<engine::Ref<engine::Text>> accuracyLabels;
  std::vector<engine::Ref<engine::Text>> accuracyScores;
  std::vector<engine::Color> accuracyColors;
  engine::Ref<engine::GameObject> ratingEffect;

  std::shared_ptr<const GameLevel> nextLevel;
  engine::Ref<ClickPreventerPopup> clickPreventerPopup;
  platform::tween::SequencePtr sequence;
};

} // namespace Marivel::GUI

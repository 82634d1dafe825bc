#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/RatingLetters.h"
#include "foundation/tables/StageDifficulty.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/common/DanceType.h"
#include "progression/levels/GameLevel.h"

#include <memory>
#include <string>

namespace Marivel::MainMenu {

using GameLevelPtr = std::shared_ptr<GameLevel>;

// The tile of one playable level in every level list: the song, its number in the chapter, its
// marker family, optionally its difficulty, the best letter reached, a lock and a highlight. A tap
// reports the level; the owning list decides what a tap on a locked level does.
class LevelView : public Common::GUI::BaseTargetViewer<GameLevelPtr> {
public:
  static constexpr const char* TEMPLATE = "Road/LevelView";
  // The tile's template (with a difficulty label when `withDifficulty`).
  static void BuildTemplate(engine::GameObject& root, bool withDifficulty);
  static void RegisterTemplates();

  // The localization keys the level screens show for a family, a difficulty and a dance type;
  // empty for Beat.
  static std::string QTETypeKey(QTEType type);
  static std::string DifficultyKey(StageDifficulty difficulty);
  static std::string DanceTypeKey(DanceType type);
  // The rating table's sprite of a letter; empty (logged by the caller) when no row has it.
  static std::string RatingSprite(RatingLetters letter);

  Common::Event<GameLevelPtr> OnLevelButtonClickedEvent;

  void Show(const GameLevelPtr& level) override;
  void Hide() override;
  void SetHighlightEnabled(bool value);
  void ShowRank(bool value);
  void SetLevelNumberText(int number);
  void DisableButton();
  void RefreshTextColors();

  engine::Button* Button() const { return button.Get(); }
  engine::GameObject* LockParent() const { return lockParent.Get(); }
  engine::GameObject* RankParent() const { return rankParent.Get(); }
  engine::GameObject* Highlight() const { return highlight.Get(); }
  engine::Text* LevelNameText() const { return levelNameText.Get(); }
  engine::Text* LevelNumberText() const { return levelNumberText.Get(); }
  engine::Text* LevelModeText() const { return levelModeText.Get(); }
  engine::Text* DifficultyLevelText() const { return difficultyLevelText.Get(); }
  engine::Image* RankImage() const { return rankImage.Get(); }

  engine::Color nonActiveTextColor{0.55f, 0.5f, 0.65f, 1.0f};

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  bool IsOpen() const;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> levelNameText;
  engine::Ref<engine::Text> levelNumberText;
  engine::Ref<engine::Text> levelModeText;
  engine::Ref<engine::Text> difficultyLevelText;
  engine::Ref<engine::Image> rankImage;
  engine::Ref<engine::GameObject> rankParent;
  engine::Ref<engine::GameObject> lockParent;
  engine::Ref<engine::GameObject> highlight;
  engine::Color levelNameOriginalColor;
  engine::Color levelNumberOriginalColor;
  engine::Color levelModeOriginalColor;
  engine::Color difficultyLevelOriginalColor;
};

} // namespace Marivel::MainMenu

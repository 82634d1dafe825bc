#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tables/QTEType.h"
#include "foundation/tables/StageDifficulty.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/chapters/ICharacterSelectionWindow.h"
#include "menus/chapters/LevelView.h"
#include "menus/pickers/DifficultyLevelSelectionView.h"
#include "menus/pickers/QTESelectionView.h"
#include "menus/topbar/TopBarView.h"
#include "progression/chapters/Chapter.h"
#include "progression/common/ResourceType.h"

#include <optional>
#include <vector>

namespace Marivel {
class UnlockDanceValleyChapterPopup;
}

namespace Marivel::MainMenu {

// Diror Udezez: one tile per song (chapter), a preview of the selected song, the marker family and
// difficulty pickers, the purchase of locked songs, and the team selection before the dance. No
// level start is asked of the backend in this mode.
class DanceValleyMenu : public engine::Component {
public:
  struct Parts {
    engine::Canvas* canvas = nullptr;
    // The scene's top bar (titled with the mode) and the selection window's.
    GUI::TopBarView* topBarView = nullptr;
    GUI::TopBarView* windowTopBarView = nullptr;
    QTESelectionView* qteSelection = nullptr;
    DifficultyLevelSelectionView* difficultySelection = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::GameObject* confirmEnabledLook = nullptr;
    ICharacterSelectionWindow* characterSelectionWindow = nullptr;
    engine::Button* purchaseButton = nullptr;
    engine::Text* purchaseText = nullptr;
    Common::GUI::ViewSpawner* spawner = nullptr;
    engine::Image* chapterPicture = nullptr;
    engine::GameObject* chapterLocked = nullptr;
    engine::Text* songName = nullptr;
    engine::Button* backButton = nullptr;
  };
  void SetParts(const Parts& value);

  std::vector<ResourceType> topBarResources{ResourceType::TC, ResourceType::VC};

  // The chapter's level of that family and difficulty, or null.
  static std::shared_ptr<GameLevel> FindLevel(const Chapter& chapter, QTEType qteType, StageDifficulty difficulty);
  // The difficulties the chapter offers for a family and clip, in the order of its level ids.
  static std::vector<StageDifficulty> AvailableDifficulties(const Chapter& chapter, QTEType qteType,
                                                            const std::string& clip);

  void SelectLevel(const GameLevelPtr& level);
  void OnQTEModeSelected(QTEType qteType);
  void OnDifficultyLevelSelected(StageDifficulty difficulty);

  const GameLevelPtr& SelectedLevel() const { return selectedLevel; }
  const std::optional<Chapter>& SelectedChapter() const { return selectedChapter; }
  QTEType SelectedQTEType() const { return selectedQTEType; }
  StageDifficulty SelectedDifficulty() const { return selectedDifficulty; }
  const GameLevelPtr& LevelToPlay() const { return levelToPlay; }
  const std::vector<LevelView*>& LevelsViews() const { return levelsViews; }
  bool IsSelectedUnlocked() const;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void RefreshLevelToPlay();
  void RefreshConfirmButton();
  void OnConfirm();
  void RemoveSelectionHandlers();
  void OnCharactersSelected(const std::vector<std::string>& ids, const ICharacterSelectionWindow::Buffs& buffs);
  void OnPurchase();
  void OnChapterUnlocked();
  void OnBack();
  LevelView* TileOf(const GameLevelPtr& level) const;

  Parts parts;
  // Liveness of the parts the tear-down touches (scene objects can go in any order).
  engine::Ref<QTESelectionView> qteRef;
  engine::Ref<DifficultyLevelSelectionView> difficultyRef;
  engine::Ref<engine::Button> confirmRef;
  engine::Ref<engine::Button> purchaseRef;
  engine::Ref<engine::Button> backRef;
  engine::Ref<engine::Component> windowRef;
  QTEType selectedQTEType = QTEType::Waterfall;
  StageDifficulty selectedDifficulty = StageDifficulty::Easy;
  std::optional<Chapter> selectedChapter;
  GameLevelPtr selectedLevel;
  GameLevelPtr levelToPlay;
  std::vector<LevelView*> levelsViews;
  engine::Ref<UnlockDanceValleyChapterPopup> unlockPopup;
  int unlockSubscription = 0;
  int qteSubscription = 0;
  int difficultySubscription = 0;
  int selectionStartSubscription = 0;
  int selectionBackSubscription = 0;
  std::vector<std::pair<engine::Ref<LevelView>, int>> tileSubscriptions;
};

} // namespace Marivel::MainMenu

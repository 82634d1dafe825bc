#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/tables/GameMode.h"
#include "menus/chapters/ChapterPopup.h"
#include "menus/chapters/ICharacterSelectionWindow.h"
#include "menus/chapters/LevelDetailsPopup.h"
#include "menus/chapters/PagingScroll.h"
#include "menus/topbar/TopBarView.h"
#include "platform/rx/IDisposable.h"
#include "progression/chapters/Chapter.h"
#include "progression/common/ResourceType.h"
#include "engine/core/LifeToken.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
class ClickPreventerPopup;
struct StartLevelResult;
} // namespace Marivel

namespace Marivel::MainMenu {

// The story mode's level map: the chapter carousel, a chapter's level list, a level's details,
// the team selection, the level start on the backend and the battle. All panels are objects of the
// scene, shown and hidden in place; only one takes input at a time.
class ChaptersMenu : public engine::Component {
public:
  struct Parts {
    engine::Canvas* canvas = nullptr;
    engine::GameObject* contentRoot = nullptr;
    PagingScroll* pagingScroll = nullptr;
    Scripts::ChaptersMenu::ChapterPopup* chapterPopup = nullptr;
    LevelDetailsPopup* levelDetailsPopup = nullptr;
    ICharacterSelectionWindow* characterSelectionWindow = nullptr;
    engine::Button* backButton = nullptr;
    engine::RectTransform* carouselPanel = nullptr;
    engine::CanvasGroup* carouselFade = nullptr;
    // The scene's own top bar (its title is the menu's) and every top bar the scene shows.
    GUI::TopBarView* chapterTopBarView = nullptr;
    std::vector<GUI::TopBarView*> topBarViews;
  };
  void SetParts(const Parts& value);

  // The level to play for a chosen story level, and whether it is a tutorial level: with the event
  // tutorial on and the level's family not finished in tutorial mode, that family's tutorial level
  // (or the first one). A chosen level stands when no tutorial level is known at all.
  static std::shared_ptr<GameLevel> CheckLevelForTutorial(const std::shared_ptr<GameLevel>& level, bool& isTutorial);

  float scaleStep = 0.15f;
  std::vector<ResourceType> currencies{ResourceType::BE, ResourceType::HC};

  const Chapter& CurrentChapter() const { return currentChapter; }
  const std::shared_ptr<GameLevel>& CurrentLevel() const { return currentLevel; }
  bool IsCharacterInitialized() const { return isCharacterInitialized; }
  bool IsWaitingForServer() const { return clickPreventerPopup.Get() != nullptr; }

  // Handlers, public for the scene's tests and tour.
  void OnPageScrolled(int centre);
  void OnChapterClick(const Chapter& chapter);
  void OnLevelSelected(const std::shared_ptr<GameLevel>& level);
  void OnCharactersSelected(const std::vector<std::string>& ids, const ICharacterSelectionWindow::Buffs& buffs,
                            const std::string& friendId, const std::shared_ptr<Character>& friendCharacter);

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  engine::Routine WaitForCharacter();
  void OnCharacterReady();
  void OnLevelListHidden();
  void OnLevelListShown();
  void OnLevelDetailsBack();
  void OnLevelDetailsStart();
  void OnSelectionBack();
  void RemoveSelectionHandlers();
  void OnStartLevelAnswer(const StartLevelResult& result);
  void OnStartLevelFailed(const std::string& reason);
  void CloseClickPreventer();
  void StartLevel();
  void OnBackButton();
  void WithdrawSteps();

  Parts parts;
  // The window's liveness: the scene's objects can go in any order.
  engine::Ref<engine::Component> windowRef;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::GameObject> contentRoot;
  engine::Ref<PagingScroll> pagingScroll;
  engine::Ref<Scripts::ChaptersMenu::ChapterPopup> chapterPopup;
  engine::Ref<LevelDetailsPopup> levelDetailsPopup;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::RectTransform> carouselPanel;
  engine::Ref<engine::CanvasGroup> carouselFade;

  Chapter currentChapter;
  std::shared_ptr<GameLevel> currentLevel;
  std::vector<std::string> selectedCharacters;
  ICharacterSelectionWindow::Buffs selectedBuffs;
  std::string friendPlayFabId;
  std::shared_ptr<Character> friendsCharacter;
  bool isCharacterInitialized = false;
  engine::Ref<ClickPreventerPopup> clickPreventerPopup;

  engine::RoutineHandle loadingRoutine;
  platform::rx::DisposablePtr readyTimer;
  std::vector<int> cardSubscriptions;
  int pageSubscription = 0;
  int levelSelectedSubscription = 0;
  int listShownSubscription = 0;
  int listHiddenSubscription = 0;
  int detailsBackSubscription = 0;
  int detailsStartSubscription = 0;
  int selectionStartSubscription = 0;
  int selectionBackSubscription = 0;
  // Answers of the backend that come after the scene has gone are dropped.
  engine::LifeToken life;
};

} // namespace Marivel::MainMenu

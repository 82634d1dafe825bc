#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/chapters/LevelView.h"
#include "progression/chapters/Chapter.h"

#include <vector>

namespace Marivel::GUI {
class TopBarView;
}

namespace Marivel::Scripts::ChaptersMenu {

using MainMenu::GameLevelPtr;
using MainMenu::LevelView;

// The level list of one story chapter: its picture and name, the count of its levels passed with
// S, and one tile per level. An open level's tap slides the list out and reports the level.
class ChapterPopup : public Common::GUI::BaseTargetViewer<std::vector<Marivel::Chapter>> {
public:
  // The panel under `parent`, hidden.
  static ChapterPopup* Build(engine::GameObject& parent);

  Common::Event<GameLevelPtr> OnLevelSelectedEvent;
  Common::Event<> OnHideEvent;
  Common::Event<> OnShowAnimationFinishedEvent;

  void Show(const std::vector<Marivel::Chapter>& chapters) override;
  void Hide() override;
  void SwitchShowAnimationDirection() { showAnimationDirection = -1; }
  // The strip over the list, which carries its title (the list draws none of its own).
  void SetTopBarView(GUI::TopBarView* value);

  const std::vector<GameLevelPtr>& Levels() const { return levels; }
  const std::vector<LevelView*>& LevelViews() const { return levelViews; }
  engine::Button* BackButton() const { return backButton.Get(); }
  engine::Text* PassedOnSAmountText() const { return passedOnSAmountText.Get(); }
  engine::ScrollRect* ScrollArea() const { return scrollRect.Get(); }
  engine::RectTransform* Panel() const;

protected:
  void OnDestroy() override;

private:
  void ShowLevels();
  void OnLevelClick(const GameLevelPtr& level);
  void OnBackButton();

  int showAnimationDirection = 1;
  std::vector<GameLevelPtr> levels;
  std::vector<LevelView*> levelViews;
  engine::Ref<engine::Image> chapterImage;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::CanvasGroup> fadeGroup;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Text> passedOnSAmountText;
  engine::Ref<engine::Text> chapterNameText;
  engine::Ref<GUI::TopBarView> topBarView;
  engine::Ref<Common::GUI::ViewSpawner> spawner;
};

} // namespace Marivel::Scripts::ChaptersMenu

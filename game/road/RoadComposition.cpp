/*
 * Registers the view and dialog templates of the road screens, then the two scenes that use them.
 * Registration only records the scene builders; they run when a scene is loaded, by which time the
 * templates must be in place.
 */
#include "game/road/RoadComposition.h"

#include "engine/core/SceneManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "game/road/RoadScenes.h"
#include "menus/chapters/AdditionalLevelRewardsPopup.h"
#include "menus/chapters/AdditionalRewardItemView.h"
#include "menus/chapters/ChapterView.h"
#include "menus/chapters/LevelView.h"
#include "menus/dironudezez/UnlockDanceValleyChapterPopup.h"

namespace Marivel::Game {

using Application::ApplicationScenes;

void RoadComposition::Register() {
  RegisterTemplates();
  RegisterScenes();
}

// The spawners built in RoadScenes refer to the ChapterView and LevelView templates by name, so
// leaving one out here would leave them nothing to spawn from.
void RoadComposition::RegisterTemplates() {
  MainMenu::LevelView::RegisterTemplates();
  MainMenu::ChapterView::RegisterTemplate();
  AdditionalRewardItemView::RegisterTemplate();
  AdditionalLevelRewardsPopup::RegisterTemplate();
  UnlockDanceValleyChapterPopup::RegisterTemplate();
}

void RoadComposition::RegisterScenes() {
  // Name and number come from the same enum value, so the two cannot drift apart.
  engine::SceneManager::RegisterScene(Common::EnumName(ApplicationScenes::ChaptersMenu), &RoadScenes::BuildChaptersMenu,
                                      static_cast<int>(ApplicationScenes::ChaptersMenu));
  engine::SceneManager::RegisterScene(Common::EnumName(ApplicationScenes::DanceValley), &RoadScenes::BuildDanceValley,
                                      static_cast<int>(ApplicationScenes::DanceValley));
}

} // namespace Marivel::Game

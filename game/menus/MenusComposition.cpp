#include "game/menus/MenusComposition.h"

#include "engine/core/SceneManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "game/menus/CharacterCreationScene.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/MenuDialogTemplates.h"
#include "game/menus/OfflineMenuMultiplayer.h"
#include "game/menus/TopBarLayout.h"
#include "menus/mainmenu/MainMenuManager.h"

#include <memory>

namespace Marivel::Game {

using Application::ApplicationScenes;

void MenusComposition::Register() {
  TopBarLayout::RegisterTemplates();
  MenuDialogTemplates::Register();
  CharacterCreationScene::RegisterTemplates();
  for (const auto& [scene, builder] : {std::pair{ApplicationScenes::MainMenu, &MainMenuScene::Build},
                                       std::pair{ApplicationScenes::CharacterCreationMenu, &CharacterCreationScene::Build}}) {
    engine::SceneManager::RegisterScene(Common::EnumName(scene), builder, static_cast<int>(scene));
  }
  MainMenu::MainMenuManager::SetMultiplayer(std::make_shared<OfflineMenuMultiplayer>());
}

} // namespace Marivel::Game

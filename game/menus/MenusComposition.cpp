/*
 * Wires the menus into the engine at start-up: a provider that answers for sprite keys, the
 * templates of the top bar, dialogs and character creation, the two menu scenes, and the
 * multiplayer port the main menu talks to.
 */
#include "game/menus/MenusComposition.h"

#include "engine/assets/AssetProviders.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/SceneManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "game/menus/CharacterCreationScene.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/MenuDialogTemplates.h"
#include "game/menus/OfflineMenuMultiplayer.h"
#include "game/menus/TopBarLayout.h"
#include "menus/mainmenu/MainMenuManager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Marivel::Game {

using Application::ApplicationScenes;

namespace {

// Pictures are addressed by their sprite key ("HC", "Menus/Lock"): the amount views of the bars
// load their icons that way. Keys with no picture are left to the other sources.
std::shared_ptr<const engine::Asset> LoadSprite(std::string_view key) {
  // The error_code overload makes a failed file check come back as false, not as an exception.
  // Empty and unsafe keys are refused before a path is built from them. "Menus/Lock" is looked up
  // as Sprites/Menus/Lock.png under the asset root.
  std::error_code error;
  if (key.empty() || !engine::AssetRoot::IsSafeRelativePath(key) ||
      !std::filesystem::is_regular_file(engine::AssetRoot::Get() / "Sprites" / (std::string(key) + ".png"), error)) {
    return nullptr;
  }
  auto asset = std::make_shared<engine::Asset>();
  asset->kind = engine::AssetKind::Object;
  asset->key = std::string(key);
  return asset;
}

} // namespace

void MenusComposition::Register() {
  engine::AssetProviders::Register("Sprites", engine::AssetProvider{LoadSprite, nullptr});
  TopBarLayout::RegisterTemplates();
  MenuDialogTemplates::Register();
  CharacterCreationScene::RegisterTemplates();
  // The braced list compiles only while its pairs have one common type, so a further scene needs a
  // builder with the same signature.
  for (const auto& [scene, builder] :
       {std::pair{ApplicationScenes::MainMenu, &MainMenuScene::Build},
        std::pair{ApplicationScenes::CharacterCreationMenu, &CharacterCreationScene::Build}}) {
    engine::SceneManager::RegisterScene(Common::EnumName(scene), builder, static_cast<int>(scene));
  }
  // MultiplayerComposition::Register calls this same setter with the online port, so it has to run
  // later for that one to stay.
  MainMenu::MainMenuManager::SetMultiplayer(std::make_shared<OfflineMenuMultiplayer>());
}

} // namespace Marivel::Game

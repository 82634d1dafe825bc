/*
 * Registers the character menu's scene and its dialog templates, so that both can be built by name
 * on demand. The scene's builder makes the menu first and then adds a top bar to each of its two
 * views, because the bars need the roots that the menu creates.
 */
#include "game/charactermenu/CharacterMenuComposition.h"

#include "character_menu/equipment/PersonnelSelectionPopup.h"
#include "character_menu/leveling/CharacterLevelingResultPopup.h"
#include "character_menu/leveling/QualificationUpPopup.h"
#include "character_menu/menu/CharacterGrid.h"
#include "character_menu/menu/CharacterMenu.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "foundation/dialogs/DialogManager.h"
#include "game/menus/TopBarLayout.h"

#include <string>

namespace Marivel::Game {

namespace {
// Builds the key from DialogManager's own path and class name rather than from a typed string, so
// it follows if either changes. T must offer a static BuildTemplate that takes the root object.
template <typename T>
void RegisterDialog() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" + DialogManager::DialogClassName<T>(),
                                     [](engine::GameObject& root) { T::BuildTemplate(root); });
}
} // namespace

void CharacterMenuComposition::Register() {
  RegisterDialogTemplates();
  using Application::ApplicationScenes;
  engine::SceneManager::RegisterScene(
      Common::EnumName(ApplicationScenes::CharacterMenu),
      [](engine::Scene&) {
        CharacterMenu* menu = CharacterMenu::Build();
        engine::GameObject* detail = menu != nullptr ? menu->DetailRoot() : nullptr;
        CharacterGrid* grid = menu != nullptr ? menu->Grid() : nullptr;
        // A missing menu leaves both pointers null, so this one test covers a failed menu as well
        // as a missing view. The bars are added to both views or to neither.
        if (detail != nullptr && grid != nullptr) {
          // C++ does not fix which of the two Build calls runs first, so neither bar may depend on
          // the other already existing. The detail view's bar is the first argument and the grid's
          // the second.
          menu->SetTopBars(TopBarLayout::Build(*detail), TopBarLayout::Build(*grid->gameObject()));
        }
      },
      static_cast<int>(ApplicationScenes::CharacterMenu));
}

void CharacterMenuComposition::RegisterDialogTemplates() {
  RegisterDialog<CharacterLevelingResultPopup>();
  RegisterDialog<QualificationUpPopup>();
  RegisterDialog<PersonnelSelectionPopup>();
}

} // namespace Marivel::Game

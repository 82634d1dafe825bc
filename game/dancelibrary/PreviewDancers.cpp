/*
 * On waking, finds the player account through the application manager and has the pair view show
 * two dancers made from the scene's fixed ids. If the account or the view is missing, it logs a
 * warning and shows nothing.
 */
#include "game/dancelibrary/PreviewDancers.h"

#include "dancers/views/CharactersPairView.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "game/dancelibrary/DanceLibraryScene.h"
#include "progression/dancers/Character.h"
#include "progression/players/BasePlayer.h"

#include <memory>

namespace Marivel::Game {

void PreviewDancers::Awake() {
  const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  const auto player = app != nullptr ? app->PlayerAccountAs<BasePlayer>() : nullptr;
  Dancers::CharactersPairView* view = pairView.Get();
  if (player == nullptr || view == nullptr) {
    engine::Debug::LogWarning("PreviewDancers: no player account; the move pages show no dancers", this);
  } else {
    // Female first, then male, matching the order of the animators given to the preview pair.
    view->Show(player, {std::make_shared<Character>(DanceLibraryScene::FEMALE_DANCER, "library-female"),
                        std::make_shared<Character>(DanceLibraryScene::MALE_DANCER, "library-male")});
  }
}

} // namespace Marivel::Game

#include "game/multiplayer/MultiplayerComposition.h"

#include "engine/core/SceneManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "game/menus/OfflineMenuMultiplayer.h"
#include "game/multiplayer/MultiplayerScenes.h"
#include "game/multiplayer/OnlineMenuMultiplayer.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "multiplayer/room/ModeSelectionPopup.h"
#include "multiplayer/room/MultiplayerPlayerPreviewItem.h"
#include "multiplayer/room/SongSelectionPopup.h"
#include "multiplayer/rooms/MultiplayerChoicePopup.h"
#include "multiplayer/rooms/MultiplayerRoomView.h"
#include "multiplayer/rooms/RoomCreationPopup.h"

#include <memory>

namespace Marivel::Game {

using Application::ApplicationScenes;

void MultiplayerComposition::Register() {
  RegisterTemplates();
  RegisterScenes();
  // The chat panel's side stays where it was until the chat is composed.
  MainMenu::MainMenuManager::SetMultiplayer(
      std::make_shared<OnlineMenuMultiplayer>(std::make_shared<OfflineMenuMultiplayer>()));
}

void MultiplayerComposition::RegisterTemplates() {
  MultiplayerChoicePopup::RegisterTemplate();
  RoomCreationPopup::RegisterTemplate();
  ModeSelectionPopup::RegisterTemplate();
  SongSelectionPopup::RegisterTemplate();
  MultiplayerRoomView::RegisterTemplate();
  Multiplayer::MultiplayerPlayerPreviewItem::RegisterTemplate();
}

void MultiplayerComposition::RegisterScenes() {
  for (const auto& [scene, builder] :
       {std::pair{ApplicationScenes::MultiplayerRoomSelection, &MultiplayerScenes::BuildRoomSelection},
        std::pair{ApplicationScenes::MultiplayerLobby, &MultiplayerScenes::BuildLobby}}) {
    engine::SceneManager::RegisterScene(Common::EnumName(scene), builder, static_cast<int>(scene));
  }
}

} // namespace Marivel::Game

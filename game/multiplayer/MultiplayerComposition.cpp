/*
 * Makes the online room screens reachable: it registers their templates and two scenes, installs
 * the functions behind the rewards, leaderboard and friends buttons, and replaces the menus'
 * multiplayer port with the online one. The openers look up the dialog manager or the port when a
 * button is pressed, so neither has to exist while Register runs.
 */
#include "game/multiplayer/MultiplayerComposition.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "game/menus/OfflineMenuMultiplayer.h"
#include "game/multiplayer/MultiplayerScenes.h"
#include "game/multiplayer/OnlineMenuMultiplayer.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "multiplayer/leaderboard/MultiplayerLeaderboardPopup.h"
#include "multiplayer/leaderboard/MultiplayerRewardsPopup.h"
#include "multiplayer/room/ModeSelectionPopup.h"
#include "multiplayer/room/MultiplayerPlayerPreviewItem.h"
#include "multiplayer/room/SongSelectionPopup.h"
#include "multiplayer/rooms/MultiplayerChoicePopup.h"
#include "multiplayer/rooms/MultiplayerDialogs.h"
#include "multiplayer/rooms/MultiplayerRoomView.h"
#include "multiplayer/rooms/RoomCreationPopup.h"

#include <memory>

namespace Marivel::Game {

using Application::ApplicationScenes;
using Common::Container::ContainerManager;

namespace {

// Opens a dialog of the registered manager; one that cannot open is logged and nothing changes.
template <typename TOpen>
void OpenDialog(const char* name, TOpen open) {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  // The manager is checked first, so open runs only with a valid one. TOpen is a template
  // parameter because the openers return different popup types; all that is needed is a pointer
  // that is null on failure.
  if (dialogs == nullptr || open(*dialogs) == nullptr) {
    engine::Debug::LogWarning(std::string("MultiplayerComposition: the ") + name + " dialog could not open");
  }
}

} // namespace

void MultiplayerComposition::Register() {
  RegisterTemplates();
  RegisterScenes();
  RegisterDialogOpeners();
  // The chat panel's side stays where it was until the chat is composed.
  MainMenu::MainMenuManager::SetMultiplayer(
      std::make_shared<OnlineMenuMultiplayer>(std::make_shared<OfflineMenuMultiplayer>()));
}

// The rewards and leaderboard popups are not in this list. MultiplayerBattleComposition::Register
// registers them, so it is needed too before their buttons can work.
void MultiplayerComposition::RegisterTemplates() {
  MultiplayerChoicePopup::RegisterTemplate();
  RoomCreationPopup::RegisterTemplate();
  ModeSelectionPopup::RegisterTemplate();
  SongSelectionPopup::RegisterTemplate();
  MultiplayerRoomView::RegisterTemplate();
  Multiplayer::MultiplayerPlayerPreviewItem::RegisterTemplate();
}

void MultiplayerComposition::RegisterDialogOpeners() {
  Multiplayer::MultiplayerDialogs::SetOpeners(
      [] { OpenDialog("rewards", [](DialogManager& dialogs) { return dialogs.OpenMultiplayerRewardsPopup(); }); },
      [] {
        OpenDialog("leaderboard", [](DialogManager& dialogs) { return dialogs.OpenMultiplayerLeaderboardPopup(); });
      });
  // The friends list is the chat side's, behind the menus' multiplayer port.
  Multiplayer::MultiplayerDialogs::SetFriendsListOpener([] {
    // The port is asked for on each press, so one installed later through SetMultiplayer is picked
    // up. With the online port in place, the request goes to OnlineMenuMultiplayer, which was
    // given the offline port to wrap.
    if (MainMenu::IMenuMultiplayer* online = MainMenu::MainMenuManager::Multiplayer()) {
      online->OpenFriendsList();
    } else {
      engine::Debug::LogWarning("MultiplayerComposition: no multiplayer port for the friends list");
    }
  });
}

void MultiplayerComposition::RegisterScenes() {
  // Name and number come from the same enumerator, so a scene registered here cannot end up with
  // the index of another.
  for (const auto& [scene, builder] :
       {std::pair{ApplicationScenes::MultiplayerRoomSelection, &MultiplayerScenes::BuildRoomSelection},
        std::pair{ApplicationScenes::MultiplayerLobby, &MultiplayerScenes::BuildLobby}}) {
    engine::SceneManager::RegisterScene(Common::EnumName(scene), builder, static_cast<int>(scene));
  }
}

} // namespace Marivel::Game

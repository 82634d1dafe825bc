/*
 * Hands start-up data to its two owners: the parsed settings go into the lobby singleton, and a
 * new account object, which holds no data itself, goes to the dialog manager.
 */
#include "game/online/OnlineComposition.h"

#include "foundation/dialogs/DialogManager.h"
#include "game/online/PlayerDialogAccount.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "multiplayer/settings/MultiplayerSettings.h"

#include <memory>

namespace Marivel::Game {

void OnlineComposition::ReceiveMultiplayerSettings(const std::string& json) {
  NetworkingLobby::Instance()->SetMultiplayerSettings(MultiplayerSettings::FromJson(json));
}

void OnlineComposition::InstallDialogAccount(DialogManager& dialogs) {
  dialogs.SetAccount(std::make_shared<PlayerDialogAccount>());
}

} // namespace Marivel::Game

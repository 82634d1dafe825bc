#include "game/online/OnlineComposition.h"

#include "multiplayer/lobby/NetworkingLobby.h"
#include "multiplayer/settings/MultiplayerSettings.h"

namespace Marivel::Game {

void OnlineComposition::ReceiveMultiplayerSettings(const std::string& json) {
  NetworkingLobby::Instance()->SetMultiplayerSettings(MultiplayerSettings::FromJson(json));
}

} // namespace Marivel::Game

#pragma once

#include "multiplayer/room/ILobbyRoom.h"
#include "progression/levels/GameLevel.h"

#include <memory>
#include <vector>

namespace Marivel {

// The songs a room may dance next, in the order the lobby offers them, and the room that chooses.
struct SongSelectionModel {
  std::vector<std::shared_ptr<GameLevel>> Levels;
  std::shared_ptr<Multiplayer::ILobbyRoom> Room;
};

} // namespace Marivel

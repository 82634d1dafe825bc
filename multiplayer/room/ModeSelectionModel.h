#pragma once

#include "foundation/tables/QTEType.h"
#include "multiplayer/room/ILobbyRoom.h"

#include <memory>
#include <vector>

namespace Marivel {

// The marker families a room category offers, and the room the choice is made in.
struct ModeSelectionModel {
  std::vector<QTEType> Types;
  std::shared_ptr<Multiplayer::ILobbyRoom> Room;
};

} // namespace Marivel

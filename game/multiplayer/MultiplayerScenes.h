#pragma once

#include "engine/core/Scene.h"

namespace Marivel::Game {

// The scene builders of the room selection and the lobby.
class MultiplayerScenes {
public:
  MultiplayerScenes() = delete;

  // Slots of the lobby: the room size of the shipped settings.
  static constexpr int LOBBY_SLOTS = 4;

  static void BuildRoomSelection(engine::Scene& scene);
  static void BuildLobby(engine::Scene& scene);
};

} // namespace Marivel::Game

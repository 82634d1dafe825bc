#pragma once

namespace Marivel::Game {

// Wires the online match into the game: the battle installer makes the match battle for the
// Multiplayer mode (over the lobby client and the game backend), and the ranking, leaderboard and
// prize table are registered as templates and dialogs. Call once at start-up; calling again re-wires.
class MultiplayerBattleComposition {
public:
  MultiplayerBattleComposition() = delete;

  static void Register();
};

} // namespace Marivel::Game

#pragma once

namespace Marivel::Game {

// Wires the economy screens into the game: the market scene "MarketMenu", the dialogs of the
// market, the daily and pending rewards, the received items and item descriptions (and the
// cheats panel in a debug build), the run's real-money product manager, the received-items
// popup that backend purchases and rewards open, and the battle's way into the market from its
// out-of-HP offer. Call once at start-up after the backend is wired; calling again re-wires.
class EconomyComposition {
public:
  EconomyComposition() = delete;

  static void Register();
  static void RegisterTemplates();
  static void RegisterScenes();
  static void RegisterServices();
};

} // namespace Marivel::Game

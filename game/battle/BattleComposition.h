#pragma once

#include "battle/services/BattlePorts.h"

namespace Marivel::Game {

// Wires the battle into the game: the game-installer scene and the dance scenes as registered
// scene builders, the battle's ports (BattlePorts: dance controllers, the camera director, the
// backend calls, the account refresh, the menus' dialogs, the step tutorials and the HUD's way
// back into the running battle). Call once at start-up; calling again re-wires. Each battle gets
// the game's ports when its game-installer scene is built; tests and the level run replace one of
// the game's ports after Register (GamePorts().Backend = ...).
class BattleComposition {
public:
  BattleComposition() = delete;

  static void Register();
  static void RegisterServices();
  // The ports every battle of the game is given (made by RegisterServices).
  static BattlePorts& GamePorts();
  // Gives the battle being installed the game's ports; the game-installer scene calls it.
  static void FillPorts();
  static void RegisterScenes();
  // The dancer view every catalog dancer's view key ("Dancers/...") resolves to.
  static void RegisterDancerViews();
  // The particle effects of the dancers' abilities ("AbilityFX/<Kind>").
  static void RegisterAbilityEffects();
  static constexpr float ABILITY_EFFECT_SECONDS = 1.2f;

  static constexpr const char* DANCER_VIEW_PREFIX = "Dancers/";
};

} // namespace Marivel::Game

#pragma once

#include "battle/services/IAccountRefresh.h"
#include "battle/services/IBattleBackend.h"
#include "battle/services/IBattleMenus.h"
#include "battle/services/IBattleTutorials.h"
#include "battle/services/ICameraFactory.h"
#include "battle/services/IDancerFactory.h"
#include "battle/services/IRunningBattle.h"

#include <memory>

namespace Marivel {

// The battle's ports: everything the battle asks of the layers above it (dancers, camera, backend,
// menus, tutorials), one interface each, and what the battle's screens ask of the running battle.
// The game composition fills them (game/battle/BattleComposition) and a battle reads them while it
// is installed; tests fill what they need.
// The HUD and the services the rules name are found in the registry, and a hit's feedback leaves
// the rules through IBattleFeedback (the HUD). An empty port is skipped with a log line.
struct BattlePorts {
  std::shared_ptr<IDancerFactory> Dancers;
  std::shared_ptr<ICameraFactory> Cameras;
  std::shared_ptr<IBattleBackend> Backend;
  std::shared_ptr<IAccountRefresh> AccountRefresh;
  std::shared_ptr<IBattleMenus> Menus;
  std::shared_ptr<IBattleTutorials> Tutorials;
  // Filled for the HUD: the screens reach the running battle through it.
  std::shared_ptr<IRunningBattle> RunningBattle;

  // The ports of the game (reset between tests).
  static BattlePorts& Get();
  static void Set(BattlePorts ports);

  // Never null: an empty menus or tutorials port answers with the interface's defaults.
  static IBattleMenus& MenusOrNone();
  static IBattleTutorials& TutorialsOrNone();
};

} // namespace Marivel

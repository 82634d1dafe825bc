#pragma once

#include "battle/manager/BattleManager.h"
#include "foundation/tables/GameMode.h"

#include <functional>
#include <memory>

namespace Marivel {

// Makes the battle manager of a game mode: the single-player battle for Story and Diror Udezez,
// the multiplayer battle through the factory its layer installs. A mode without a manager (and
// Multiplayer while no factory is installed) answers null.
class BattleManagerFactory {
public:
  using Factory = std::function<std::shared_ptr<BattleManager>(
      std::shared_ptr<EventsDispatcher> eventsDispatcher, std::shared_ptr<const GameLevel> stageInfo,
      BattleManager::Players players, engine::GameObject* environment, engine::GameObject* charactersParent)>;

  BattleManagerFactory() = delete;

  static void SetMultiplayerFactory(Factory factory);
  static std::shared_ptr<BattleManager> Create(GameMode gameMode, std::shared_ptr<EventsDispatcher> eventsDispatcher,
                                               std::shared_ptr<const GameLevel> stageInfo,
                                               BattleManager::Players players, engine::GameObject* environment,
                                               engine::GameObject* charactersParent);
};

} // namespace Marivel

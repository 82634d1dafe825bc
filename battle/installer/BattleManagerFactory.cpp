/*
 * Picks the battle manager from the game mode. Single-player modes are built here directly, while
 * multiplayer goes through a replaceable function kept in one static slot. SetMultiplayerFactory
 * must therefore run before Create is asked for a multiplayer battle.
 */
#include "battle/installer/BattleManagerFactory.h"

#include "battle/manager/SinglePlayerBattleManager.h"
#include "engine/core/StaticResets.h"

namespace Marivel {
namespace {

// The slot is built on first use, and the reset hook is registered once, with that first call.
// After the hook has emptied the slot, multiplayer has no factory until one is set again.
BattleManagerFactory::Factory& Multiplayer() {
  static BattleManagerFactory::Factory factory;
  static const bool registered = engine::StaticResets::Register("BattleManagerFactory", [] { factory = nullptr; });
  (void)registered;
  return factory;
}

} // namespace

void BattleManagerFactory::SetMultiplayerFactory(Factory factory) { Multiplayer() = std::move(factory); }

std::shared_ptr<BattleManager>
BattleManagerFactory::Create(GameMode gameMode, std::shared_ptr<EventsDispatcher> eventsDispatcher,
                             std::shared_ptr<const GameLevel> stageInfo, BattleManager::Players players,
                             engine::GameObject* environment, engine::GameObject* charactersParent) {
  switch (gameMode) {
  case GameMode::Story:
  case GameMode::DanceValley:
    return std::make_shared<SinglePlayerBattleManager>(std::move(eventsDispatcher), std::move(stageInfo),
                                                       std::move(players), environment, charactersParent);
  case GameMode::Multiplayer:
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (const Factory& factory = Multiplayer()) {
      return factory(std::move(eventsDispatcher), std::move(stageInfo), std::move(players), environment,
                     charactersParent);
    }
    return nullptr;
  case GameMode::None: return nullptr;
  }
  return nullptr;
}

} // namespace Marivel

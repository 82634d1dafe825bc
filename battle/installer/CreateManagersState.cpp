/*
 * Registers the combo, Showtime and dance HP managers, then pairs accounts with controllers and
 * asks the factory for the battle manager of the current mode. It relies on earlier steps having
 * filled the installer's players, controllers and events dispatcher. The step ends in
 * OnManagersCreated or, without a battle manager, in LeaveBattle.
 */
#include "battle/installer/CreateManagersState.h"

#include "battle/combo/ComboManager.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/hp/HPSettings.h"
#include "battle/installer/BattleManagerFactory.h"
#include "battle/installer/ShowtimeStage.h"
#include "battle/showtime/ShowtimeManager.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel {

void CreateManagersState::OnEnterState() {
  using Common::Container::ContainerManager;
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  const auto stageInfo = installer.StageInfo();

  ContainerManager::AddOrReplace<ComboManager>(std::make_shared<ComboManager>());
  ContainerManager::AddOrReplace<ShowtimeManager>(std::make_shared<ShowtimeManager>(
      installer.BlackRoomEffect(), std::make_shared<ShowtimeStage>(stageInfo->QTEType)));
  // Whenever FromJson yields no value, default-constructed settings are used; without an
  // application state it is given nullopt.
  HPSettings hpSettings =
      HPSettings::FromJson(app != nullptr ? app->HPSettings() : std::nullopt).value_or(HPSettings{});
  ContainerManager::AddOrReplace<DanceHPManager>(std::make_shared<DanceHPManager>(std::move(hpSettings)));

  BattleManager::Players players;
  const auto& accounts = installer.Players();
  const auto& controllers = installer.CharacterControllers();
  // Pairing stops at the shorter list: 3 accounts and 2 controllers give 2 players.
  for (std::size_t i = 0; i < accounts.size() && i < controllers.size(); ++i) {
    players.push_back({accounts[i], controllers[i]});
  }

  // Without an application state the mode is None, for which the factory answers null, so the
  // battle is left.
  const GameMode mode = app != nullptr ? app->CurrentGameMode : GameMode::None;
  auto manager = BattleManagerFactory::Create(mode, installer.GetEventsDispatcher(), stageInfo, std::move(players),
                                              installer.Environment(), installer.CharactersParent());
  if (manager == nullptr) {
    installer.LeaveBattle("No battle manager for the game mode " + Common::EnumName(mode) + "; leaving the battle");
    return;
  }
  ContainerManager::AddOrReplace<BattleManager>(std::move(manager));
  installer.OnManagersCreated();
}

} // namespace Marivel

/*
 * Connects online matches to the battle installer through a factory, and registers the templates
 * of the ranking, leaderboard and prize screens.
 */
#include "game/mpbattle/MultiplayerBattleComposition.h"

#include "battle/installer/BattleManagerFactory.h"
#include "game/menus/TopBarLayout.h"
#include "multiplayer/battle/LobbyMatchLink.h"
#include "multiplayer/battle/MultiplayerBattleManager.h"
#include "multiplayer/battle/PlayFabMatchBackend.h"
#include "multiplayer/battle/PostMultiplayerLeaderboard.h"
#include "multiplayer/leaderboard/MultiplayerLeaderboardPopup.h"
#include "multiplayer/leaderboard/MultiplayerRewardsPopup.h"

namespace Marivel::Game {

void MultiplayerBattleComposition::Register() {
  BattleManagerFactory::SetMultiplayerFactory(
      [](std::shared_ptr<EventsDispatcher> eventsDispatcher, std::shared_ptr<const GameLevel> stageInfo,
         BattleManager::Players players, engine::GameObject* environment, engine::GameObject* charactersParent) {
        // Runs when a battle is made, not at registration, so the lobby instance is fetched at
        // that moment. A battle gets its own match link and backend, while the lobby client behind
        // the link comes from the shared Instance().
        return std::make_shared<Multiplayer::MultiplayerBattleManager>(
            std::move(eventsDispatcher), std::move(stageInfo), std::move(players), environment, charactersParent,
            std::make_shared<Multiplayer::LobbyMatchLink>(NetworkingLobby::Instance()),
            std::make_shared<Multiplayer::PlayFabMatchBackend>());
      });
  // The top bar's builder is passed in as a function, so the ranking's code needs no knowledge of
  // TopBarLayout.
  Multiplayer::PostMultiplayerLeaderboard::RegisterTemplates(
      [](engine::GameObject& parent) { return TopBarLayout::Build(parent); });
  MultiplayerLeaderboardPopup::RegisterTemplates();
  MultiplayerRewardsPopup::RegisterTemplates();
}

} // namespace Marivel::Game

#pragma once

#include "battle/services/BattlePorts.h"
#include "foundation/serialization/JsonSerializer.h"
#include "game/battle/BattleComposition.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/levels/GameLevel.h"
#include "progression/levels/GameLevelReward.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/game/support/BattleWorld.h"

#include <memory>
#include <string>
#include <vector>

// The game's own battle as the whole-battle tests dance it: the shipped Level 0 and the game's
// battle composition, with only the backend's battle calls and the account refresh faked.
namespace Marivel::Testing {

// The shipped Level 0 (Bubble, 37 events including a break and a Showtime), the only level.
inline std::shared_ptr<GameLevel> UseShippedLevel0() {
  auto level = std::make_shared<GameLevel>(Common::Serialization::JsonSerializer::Deserialize<GameLevel>(
      ReadFile(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Title_Data/Levels/Level_0.json")));
  LevelsDatabase::SetLevels({level});
  return level;
}

// What the fake backend pays for a completed level in these tests: 15 "SC".
inline std::vector<GameLevelReward> FifteenCoins() {
  GameLevelReward coins;
  coins.Id = "SC";
  coins.Amount = 15;
  return {coins};
}

// Registers the battle composition and puts the fakes in the game's backend and refresh ports.
inline void ComposeBattle(const std::shared_ptr<FlowTesting::FakeBattleBackend>& backend,
                          const std::shared_ptr<FlowTesting::FakeAccountRefresh>& refresh) {
  Game::BattleComposition::Register();
  auto& ports = Game::BattleComposition::GamePorts();
  ports.Backend = backend;
  ports.AccountRefresh = refresh;
}

} // namespace Marivel::Testing

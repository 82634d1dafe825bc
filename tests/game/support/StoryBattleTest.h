#pragma once

#include "battle/abilities/AbilityLoader.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/dancers/CharacterAbilities.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/game/support/BattleWorld.h"
#include "tests/game/support/ComposedBattle.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A story battle on the shipped Level 0 through the game's composition, for the tests that dance
// a whole battle: the test dancer (attribute level 20 everywhere, the not-miss ability), the
// local player "Player1", the backend's battle calls and the account refresh faked. Every local
// event is answered once with the ratio RatioOf gives.
namespace Marivel::Testing {

class StoryBattleTest : public ::testing::Test {
protected:
  void SetUpStoryBattle(std::vector<std::shared_ptr<BasePlayer>> bots = {}) {
    engine::Debug::SetEnabled(true);
    UseTestDancerCatalog();
    CharacterAbilities::SetLoader([](const std::string& name) { return AbilityLoader::Load(name); });
    account = MakeTestAccount("Player1");
    app = RegisterStoryBattleState(account, 0, std::move(bots),
                                   std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Title_Data/QTE");
    UseShippedLevel0();
    backend->rewards = FifteenCoins();
    ComposeBattle(backend, refresh);
  }

  static std::shared_ptr<BattleManager> Battle() { return Common::Container::ContainerManager::Find<BattleManager>(); }

  // The ratio of the local player's `answer`-th answer (from 1).
  virtual float RatioOf(int /*answer*/) const { return 0.95f; }

  void AnswerLocalEvents() {
    const auto battle = Battle();
    if (battle == nullptr) {
      return;
    }
    // A copy: an answer may end its controller.
    const auto live = battle->EventControllers();
    for (const auto& controller : live) {
      // Keyed by the event: the dispatcher keeps the events for the whole battle.
      if (controller->PlayerId() == "Player1" && answered.insert(controller->Model().get()).second) {
        ++answers;
        controller->FinishEvent(RatioOf(answers));
      }
    }
  }

  // Frames of 50 ms of game time; real time only while files are on their way.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      if (done()) {
        return true;
      }
      if (!Battle()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      engine::Engine::Tick(0.05f);
      AnswerLocalEvents();
    }
    return done();
  }

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Application::ApplicationManager> app;
  std::shared_ptr<FlowTesting::FakeBattleBackend> backend = std::make_shared<FlowTesting::FakeBattleBackend>();
  std::shared_ptr<FlowTesting::FakeAccountRefresh> refresh = std::make_shared<FlowTesting::FakeAccountRefresh>();
  std::set<const EventModel*> answered;
  int answers = 0;
};

} // namespace Marivel::Testing

#pragma once

// A whole headless battle through the game's own scenes, made to be played many times in one
// process: the game-installer scene (real HUD, markers and camera director), a dance scene with
// its battle installer (the real dance controllers: the local player's and up to three bots'),
// the local player scripted through EventController::FinishEvent, and the level completed
// through a fake backend. Used by the soak tests and the battle benchmarks, so it includes no
// test framework.

#include "battle/abilities/AbilityLoader.h"
#include "battle/combo/ComboManager.h"
#include "battle/effects/ComboEffectsManager.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/installer/BattleDeinstaller.h"
#include "battle/manager/BattleManager.h"
#include "battle/showtime/BlackPlane.h"
#include "battle/showtime/ShowtimeManager.h"
#include "dancers/controllers/IBotPlayer.h"
#include "tests/game/support/BattleWorld.h"
#include "tests/game/support/ComposedBattle.h"
#include "dancers/views/DancerViewTemplate.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/music/AudioPlayer.h"
#include "foundation/serialization/JsonSerializer.h"
#include "game/battle/BattleComposition.h"
#include "hud/widgets/GameInfoView.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/Tweens.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/dancers/Character.h"
#include "progression/dancers/CharacterAbilities.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/progression/CatalogTestData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace Marivel::Soak {

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A kilobyte figure of /proc/self/status ("VmRSS", "VmHWM"); 0 when unreadable.
inline long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) {
      return std::stol(line.substr(field.size() + 1));
    }
  }
  return 0;
}

// Writes a Bubble chart of `count` events (breaks and one Showtime among them) built from the
// shipped Level 0 chart's markers, and answers the level that plays it. The chart goes to
// `qteRoot`/Levels/<name>.json, where the level's QTEPath points.
inline std::shared_ptr<GameLevel> WriteLongBubbleLevel(const std::filesystem::path& qteRoot, int count) {
  const std::filesystem::path source = MARIVEL_SOURCE_DIR;
  const auto shipped =
      nlohmann::json::parse(ReadText(source / "content/QV_Title_Data/QTE/Levels/HipHop_Bubble_Easy_0.json"))["Events"];
  std::vector<nlohmann::json> markers;
  nlohmann::json breakBanner, showtime;
  for (const auto& event : shipped) {
    const std::string type = event["EventType"];
    if (type == "Break") {
      breakBanner = event;
    } else if (type == "Showtime") {
      showtime = event;
    } else {
      markers.push_back(event);
    }
  }
  nlohmann::json events = nlohmann::json::array();
  const int breaks = 3;
  const int playable = count - breaks - 1;
  const int section = std::max(1, playable / (breaks + 1));
  double time = 2.913;
  int next = 0;
  auto add = [&](nlohmann::json event) {
    char id[16];
    std::snprintf(id, sizeof id, "e%03d", next++);
    event["EventId"] = id;
    event["SpawnDelay"] = time;
    events.push_back(std::move(event));
  };
  for (int i = 0; i < playable; ++i) {
    if (i > 0 && i % section == 0 && i / section <= breaks) {
      // A pause in the music with its banner, as between the shipped chart's sections.
      time += 1.0;
      add(breakBanner);
      time += 3.0;
    }
    if (i == playable * 2 / 3) {
      add(showtime);
    }
    add(markers[static_cast<std::size_t>(i) % markers.size()]);
    time += 0.55;
  }
  std::filesystem::create_directories(qteRoot / "Levels");
  std::ofstream(qteRoot / "Levels/Bench_Bubble_Long.json") << nlohmann::json{{"Events", events}}.dump();

  auto level = std::make_shared<GameLevel>(Common::Serialization::JsonSerializer::Deserialize<GameLevel>(
      ReadText(source / "content/QV_Title_Data/Levels/Level_0.json")));
  level->QTEPath = "Levels/Bench_Bubble_Long";
  return level;
}

// The shipped Level 0 (37 events, a break and a Showtime) and its QTE root.
inline std::shared_ptr<GameLevel> ShippedLevel0() {
  const std::filesystem::path source = MARIVEL_SOURCE_DIR;
  return std::make_shared<GameLevel>(Common::Serialization::JsonSerializer::Deserialize<GameLevel>(
      ReadText(source / "content/QV_Title_Data/Levels/Level_0.json")));
}
inline std::filesystem::path ShippedQTERoot() {
  return std::filesystem::path(MARIVEL_SOURCE_DIR) / "content/QV_Title_Data/QTE";
}

class HeadlessBattle {
public:
  using ContainerManager = Common::Container::ContainerManager;

  // The world every battle of the run shares, as the game has it after start-up: the catalog's
  // dancer, the player's account, the application state and the battle composition.
  void Prepare(std::shared_ptr<GameLevel> level, const std::filesystem::path& qteRoot, int bots) {
    const std::filesystem::path source = MARIVEL_SOURCE_DIR;
    engine::AssetRoot::Set(source / "assets");
    Testing::UseTestDancerCatalog();
    CharacterAbilities::SetLoader([](const std::string& name) { return AbilityLoader::Load(name); });
    account = Testing::MakeTestAccount(LocalPlayerId);
    std::vector<std::shared_ptr<BasePlayer>> rivals;
    const char* names[] = {"Rival", "Echo", "Blaze"};
    for (int i = 0; i < bots && i < 3; ++i) {
      rivals.push_back(Testing::MakeTestBot(names[i], 1234 + 17 * i, "bot-dancer-" + std::to_string(i)));
    }
    // Misses cost more than perfects heal, but the script's one miss in ten never empties the bar.
    app = Testing::RegisterStoryBattleState(account, level->Id, std::move(rivals), qteRoot.string());
    LevelsDatabase::SetLevels({level});

    backend->rewards = Testing::FifteenCoins();
    Testing::ComposeBattle(backend, refresh);
    // Where the player goes after a battle: an empty scene, so the battle's scene is unloaded.
    engine::SceneManager::RegisterScene("SoakMenu", [](engine::Scene&) {});
    answered.reserve(1024);
  }

  // Loads the battle and runs frames (50 ms of game time; real time only while the chart is on
  // its way) until the battle manager exists. The intro's fades are taken out, as in the
  // end-to-end battle, so the events come after the battle proper has started.
  bool Start() {
    answered.clear();
    answers = 0;
    backend->calls.clear();
    engine::SceneManager::LoadScene("GameInstaller");
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ContainerManager::Contains<BattleManager>()) {
      if (std::chrono::steady_clock::now() > limit) {
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine::Engine::Tick(0.05f);
    }
    battle = ContainerManager::Get<BattleManager>();
    if (auto* intro = dynamic_cast<GUI::GameInfoView*>(ContainerManager::Get<IBattleUIManager>()->GameInfoView())) {
      intro->SetTimings(0.0f, 4.0f, 4.0f);
    }
    return true;
  }

  // Answers every local event once, when it appears: a miss every tenth, a near-perfect hit
  // otherwise. Allocates nothing once the set has its room.
  void AnswerLocalEvents() {
    if (battle == nullptr || battle->IsDisposed()) {
      return;
    }
    const auto& live = battle->EventControllers();
    for (std::size_t i = 0; i < live.size(); ++i) {
      const auto& controller = live[i];
      if (controller->PlayerId() != LocalPlayerId || !answered.insert(controller->Model().get()).second) {
        continue;
      }
      ++answers;
      // FinishEvent may change the list: take the controller out of it first.
      const auto keep = controller;
      keep->FinishEvent(answers % 10 == 0 ? -1.0f : 0.95f);
    }
  }

  void Frame(float step) {
    engine::Engine::Tick(step);
    AnswerLocalEvents();
  }

  bool LevelCompleted() const { return !backend->calls.empty(); }
  bool DanceStarted() const { return answers > 0; }

  // Frames of `step` until `done`, at most `gameSeconds` of game time.
  bool RunUntil(const std::function<bool()>& done, float step, float gameSeconds) {
    for (float t = 0.0f; t < gameSeconds; t += step) {
      if (done()) {
        return true;
      }
      Frame(step);
    }
    return done();
  }

  // After the completion: the account refresh answered, the battle torn down as the HUD's
  // end-battle action does, and the player back in a menu scene.
  void Leave() {
    refresh->AnswerAll();
    BattleManager::Unpause();
    BattleDeinstaller::Run();
    engine::SceneManager::LoadScene("SoakMenu");
    engine::Engine::Tick(0.05f);
    battle.reset();
  }

  // The battle's services still registered after a tear-down, by name; empty when none.
  static std::vector<std::string> BattleServicesLeft() {
    std::vector<std::string> left;
    auto check = [&left](bool registered, const char* name) {
      if (registered) {
        left.emplace_back(name);
      }
    };
    check(ContainerManager::Contains<AudioPlayer>(), "AudioPlayer");
    check(ContainerManager::Contains<IBattleUIManager>(), "IBattleUIManager");
    check(ContainerManager::Contains<ComboManager>(), "ComboManager");
    check(ContainerManager::Contains<ComboEffectsManager>(), "ComboEffectsManager");
    check(ContainerManager::Contains<ShowtimeManager>(), "ShowtimeManager");
    check(ContainerManager::Contains<DanceHPManager>(), "DanceHPManager");
    check(ContainerManager::Contains<ICameraManager>(), "ICameraManager");
    check(ContainerManager::Contains<BattleManager>(), "BattleManager");
    check(ContainerManager::Contains<BlackPlane>(), "BlackPlane");
    return left;
  }

  // Timers, routines and tweens running; compared before the first battle and after each.
  struct Running {
    int timers = 0;
    int routines = 0;
    int tweens = 0;
    bool operator==(const Running&) const = default;
  };
  static Running RunningNow() {
    return {platform::rx::MainThreadScheduler::PendingCount(), engine::RoutineRunner::Count(),
            platform::tween::Tweens::ActiveCount()};
  }

  static constexpr const char* LocalPlayerId = "Player1";

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Application::ApplicationManager> app;
  std::shared_ptr<FlowTesting::FakeBattleBackend> backend = std::make_shared<FlowTesting::FakeBattleBackend>();
  std::shared_ptr<FlowTesting::FakeAccountRefresh> refresh = std::make_shared<FlowTesting::FakeAccountRefresh>();
  std::shared_ptr<BattleManager> battle;
  std::unordered_set<const EventModel*> answered;
  int answers = 0;
};

} // namespace Marivel::Soak

// A whole session against the local backend on a database file (start-up, a story level's start,
// its battle, the level's completion and the rewards' refresh) with the backend's no-service
// fault switched on at a seeded random moment of each step. No step may hang: each ends in
// success or in the no-internet popup, where the fault is switched off and reconnect pressed.
// Afterwards the server holds exactly what one start and one completion change: the level's
// energy taken once, every currency of the completion's answer granted once, the level counted
// once, and the account the game shows agrees with the server.

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/requests/PlayFabCallManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "battle/installer/BattleDeinstaller.h"
#include "battle/manager/BattleManager.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/popups/NoInternetConnectionPopup.h"
#include "foundation/sound/SoundsPlayer.h"
#include "game/startup/StartupComposition.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"
#include "progression/dancers/Character.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <unordered_set>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Marivel::PlayFabCallManager;

enum class Step { StartUp, LevelStart, Battle, Completion, Rewards, Count };
constexpr const char* StepNames[] = {"start-up", "level start", "battle", "completion", "rewards"};

// When the fault comes on in each step: after `frames` frames of the step (start-up, battle), just
// before the step's call (level start), or just before the step's `call`-th backend call goes out
// (completion, rewards); steps whose fault is not `on` have none. A fault stays on until a popup
// shows (a battle's calls failing during the dance are held and sent after it).
struct Fault {
  bool on = false;
  int frames = 0;
  int call = 1;
};

class FaultSessionTest : public testing::TestWithParam<unsigned> {
protected:
  void SetUp() override {
    dataDir = fs::temp_directory_path() /
              ("marivel-fault-session-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    std::mt19937 random(GetParam());
    for (auto& fault : faults) {
      fault.on = random() % 3 != 0;
      fault.frames = static_cast<int>(random() % 40);
      fault.call = 1 + static_cast<int>(random() % 2);
    }
    // Anywhere in the battle: its load, the dance (about 40 s of 50 ms frames) or its end.
    faults[static_cast<int>(Step::Battle)].frames = static_cast<int>(random() % 900);
  }

  void TearDown() override {
    // The player leaves the battle's end as the HUD's end-battle action does; a battle left
    // registered would be destroyed by the resets below after the services it looks up.
    if (ContainerManager::Contains<Marivel::BattleManager>()) {
      Marivel::BattleManager::Unpause();
      Marivel::BattleDeinstaller::Run();
      engine::Engine::Tick(0.05f);
    }
    listener.Disconnect();
    engine::StaticResets::RunAll();
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  platform::playfab::LocalServer& Server() { return *Marivel::Game::StartupComposition::LocalBackend(); }

  void SwitchFaultOn() {
    Server().FailNextCalls(1000000);
    faultOn = true;
  }

  // Watches every request: the completion's call moves the session to its completion step, its
  // answer to the rewards step; the completion and rewards faults come on before a given call.
  void Listen() {
    listener = Marivel::PlayFabApi::Client()->AddApiProcessingListener(
        [this](const platform::playfab::ApiProcessingEventArgs& args) {
          const bool completion = args.ApiEndpoint == "ExecuteCloudScript" &&
                                  args.RequestJson.value("FunctionName", std::string()) == "completeLevel";
          if (step == Step::Count) {
            return; // the test's own reads, with no fault
          }
          if (args.EventType == platform::playfab::ApiProcessingEventType::Post) {
            if (completion) {
              completionAnswers.push_back(args.ResultJson);
              step = Step::Rewards;
              stepCalls = 0;
            }
            return;
          }
          if (completion && step < Step::Completion) {
            step = Step::Completion;
            stepCalls = 0;
          }
          ++stepCalls;
          const Fault& fault = faults[static_cast<int>(step)];
          if ((step == Step::Completion || step == Step::Rewards) && fault.on && !faultOn &&
              !faultUsed[static_cast<int>(step)] && stepCalls == fault.call) {
            faultUsed[static_cast<int>(step)] = true;
            SwitchFaultOn();
          }
        });
  }

  // One frame of the session: the fault of the step comes on when due, and an open popup gets
  // the fault switched off and its reconnect pressed.
  void Frame(float dt) {
    ++stepFrames;
    const int index = static_cast<int>(step);
    const bool timed = step == Step::StartUp || step == Step::Battle;
    if (timed && faults[index].on && !faultUsed[index] && stepFrames >= faults[index].frames) {
      faultUsed[index] = true;
      SwitchFaultOn();
    }
    if (auto* popup = PlayFabCallManager::OpenPopup()) {
      Server().FailNextCalls(0);
      faultOn = false;
      if (popup->ReconnectButton() != nullptr && popup->ReconnectButton()->IsInteractable()) {
        if (step != Step::Count) {
          ++popups[index];
        }
        popup->ReconnectButton()->OnClick().Invoke();
      }
    }
    if (!ContainerManager::Contains<Marivel::BattleManager>()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::Engine::Tick(dt);
    AnswerLocalEvents();
  }

  // Frames until `done`; false when the step hangs (no end within the frames given).
  template <typename Done>
  bool Run(Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) {
        return true;
      }
      Frame(0.05f);
    }
    return done();
  }

  void Begin(Step next) {
    step = next;
    stepFrames = 0;
    stepCalls = 0;
  }

  void AnswerLocalEvents() {
    if (!ContainerManager::Contains<Marivel::BattleManager>()) {
      return;
    }
    const auto battle = ContainerManager::Get<Marivel::BattleManager>();
    const auto account = Marivel::PlayFabUserManager::Account();
    const auto live = battle->EventControllers();
    for (const auto& controller : live) {
      if (account == nullptr || controller->PlayerId() != account->PlayerId() ||
          !answered.insert(controller->Model().get()).second) {
        continue;
      }
      controller->FinishEvent(0.95f);
    }
  }

  // The server's balances and item counts, read with the fault off.
  struct Holdings {
    std::map<std::string, int> currencies;
    std::map<std::string, int> items;
  };
  Holdings Read() {
    const Step was = step;
    step = Step::Count;
    Holdings holdings;
    bool answered = false;
    Marivel::PlayFabApi::Client()->GetUserInventory(
        {},
        [&](const platform::playfab::GetUserInventoryResult& result) {
          holdings.currencies = result.VirtualCurrency;
          for (const auto& item : result.Inventory) {
            ++holdings.items[item.ItemId];
          }
          answered = true;
        },
        nullptr);
    for (int frame = 0; frame < 100 && !answered; ++frame) {
      engine::Engine::Tick(0.0f);
    }
    EXPECT_TRUE(answered);
    step = was;
    return holdings;
  }
  nlohmann::json CompletedLevels() {
    step = Step::Count;
    nlohmann::json levels;
    platform::playfab::GetUserDataRequest request;
    request.Keys = {"CompletedLevels"};
    bool answered = false;
    Marivel::PlayFabApi::Client()->GetUserReadOnlyData(
        request,
        [&](const platform::playfab::GetUserDataResult& result) {
          if (const auto found = result.Data.find("CompletedLevels"); found != result.Data.end()) {
            levels = nlohmann::json::parse(found->second.Value, nullptr, false);
          }
          answered = true;
        },
        nullptr);
    for (int frame = 0; frame < 100 && !answered; ++frame) {
      engine::Engine::Tick(0.0f);
    }
    return levels;
  }

  fs::path dataDir;
  engine::Connection listener;
  std::string entered;
  std::array<Fault, static_cast<int>(Step::Count)> faults{};
  std::array<bool, static_cast<int>(Step::Count)> faultUsed{};
  std::array<int, static_cast<int>(Step::Count)> popups{};
  Step step = Step::StartUp;
  int stepFrames = 0;
  int stepCalls = 0;
  bool faultOn = false;
  std::vector<nlohmann::json> completionAnswers;
  std::unordered_set<const Marivel::EventModel*> answered;
};

TEST_P(FaultSessionTest, EveryStepEndsAndTheRewardsArriveExactlyOnce) {
  SCOPED_TRACE("seed " + std::to_string(GetParam()));
  engine::PlayerPrefs::SetDataFolder(dataDir);
  engine::AssetRoot::Set(fs::path(MARIVEL_SOURCE_DIR) / "assets");
  Marivel::Application::ApplicationConstants::SetVintaroRoot(std::string("file://") + MARIVEL_SOURCE_DIR + "/content");
  engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
  Marivel::Game::StartupComposition::Register();
  // The menus are not part of the session: the first scene only has to be reached.
  for (const char* name : {"CharacterCreationMenu", "MainMenu"}) {
    const std::string scene = name;
    engine::SceneManager::RegisterScene(scene, [this, scene](engine::Scene&) { entered = scene; });
  }
  Listen();
  engine::Debug::SetStderrEcho(std::getenv("MARIVEL_TEST_LOG") != nullptr);

  Begin(Step::StartUp);
  engine::SceneManager::LoadScene("ApplicationInstaller");
  ASSERT_TRUE(Run([&] { return !entered.empty() && ContainerManager::Contains<Marivel::SoundsPlayer>(); }, 3000))
      << "the start-up hung";
  Server().FailNextCalls(0);
  faultOn = false;
  auto account = Marivel::PlayFabUserManager::Account();
  ASSERT_NE(account, nullptr);
  const Holdings before = Read();

  // The story level's start, as the level menu asks for it.
  Begin(Step::LevelStart);
  int starts = 0;
  bool canStart = false;
  std::vector<std::string> failures;
  if (faults[static_cast<int>(Step::LevelStart)].on) {
    faultUsed[static_cast<int>(Step::LevelStart)] = true;
    SwitchFaultOn();
  }
  Marivel::PlayFabCloudScriptManager::StartStoryLevel(
      0, "",
      [&](const Marivel::StartLevelResult& result) {
        ++starts;
        canStart = result.CanStart;
      },
      [&](const platform::playfab::PlayFabError& error) { failures.push_back(error.ErrorMessage); });
  ASSERT_TRUE(Run([&] { return starts > 0 || !failures.empty(); }, 600)) << "the level start hung";
  ASSERT_TRUE(failures.empty()) << failures.front();
  ASSERT_TRUE(canStart);

  // The battle, danced with every local event answered, up to the completion's call.
  Begin(Step::Battle);
  // A new account has its default dancers but none chosen yet: the dancer menu would choose one.
  ASSERT_FALSE(account->Characters.empty());
  account->SetCurrentCharacters({account->Characters.front()->InstanceId});
  auto app = ContainerManager::Get<Marivel::Application::ApplicationManager>();
  app->CurrentGameMode = Marivel::GameMode::Story;
  app->StageId = 0;
  app->SelectedStageId = 0;
  app->DanceScene = Marivel::Application::ApplicationScenes::HipHop;
  engine::SceneManager::LoadScene("GameInstaller");
  ASSERT_TRUE(Run([&] { return step >= Step::Completion; }, 6000)) << "the battle never sent its completion";
  // The completion and the rewards' refresh, until nothing is in flight.
  ASSERT_TRUE(Run(
      [&] {
        return step == Step::Rewards && PlayFabCallManager::PendingCount() == 0 &&
               PlayFabCallManager::HeldForDanceCount() == 0 && PlayFabCallManager::OpenPopup() == nullptr &&
               engine::MainThreadQueue::IsEmpty();
      },
      3000))
      << "the completion or the rewards' refresh hung";
  Run([] { return false; }, 20);
  Server().FailNextCalls(0);
  step = Step::Count;

  // One completion answered, and the server holds what it granted, once.
  ASSERT_EQ(completionAnswers.size(), 1u);
  const auto result = completionAnswers.front().value("FunctionResult", nlohmann::json::object());
  std::map<std::string, int> granted;
  for (const char* list : {"LevelRewards", "AdditionalRewards"}) {
    for (const auto& reward : result.value(list, nlohmann::json::array())) {
      granted[reward.value("Id", std::string())] += reward.value("Amount", 0);
    }
  }
  EXPECT_GT(granted["SC"], 0) << result.dump();
  const Holdings after = Read();
  for (const auto& [currency, amount] : after.currencies) {
    const int was = before.currencies.count(currency) > 0 ? before.currencies.at(currency) : 0;
    const int expected = was + granted[currency] - (currency == "BE" ? 4 : 0);
    // Energy recharges with time; the session is far shorter than one unit's wait.
    EXPECT_EQ(amount, expected) << currency;
  }
  for (const auto& [item, count] : granted) {
    if (!item.empty() && std::all_of(item.begin(), item.end(), [](unsigned char c) { return std::isdigit(c); })) {
      const int was = before.items.count(item) > 0 ? before.items.at(item) : 0;
      const int now = after.items.count(item) > 0 ? after.items.at(item) : 0;
      EXPECT_GT(now, was) << "item " << item;
      EXPECT_LE(now, was + count) << "item " << item;
    }
  }
  const auto levels = CompletedLevels();
  ASSERT_TRUE(levels.is_array()) << levels.dump();
  int counted = 0;
  for (const auto& level : levels) {
    if (level.value("Id", -1) == 0) {
      counted = level.value("A", 0);
    }
  }
  EXPECT_EQ(counted, 1) << "the level was completed once";
  // The game's own view of the wallet, refreshed after the completion.
  ASSERT_TRUE(account->StoryCurrency.has_value());
  EXPECT_EQ(account->StoryCurrency->Value, after.currencies.at("SC")) << result.dump();

  int faultsHit = 0;
  for (int i = 0; i < static_cast<int>(Step::Count); ++i) {
    faultsHit += faultUsed[i] ? 1 : 0;
    RecordProperty(std::string(StepNames[i]) + "_popups", popups[i]);
  }
  EXPECT_GT(faultsHit, 0) << "the seed switched no fault on";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FaultSessionTest, testing::Values(1u, 4u, 7u));

} // namespace

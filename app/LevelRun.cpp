#include "app/LevelRun.h"

#include "app/Autoplay.h"
#include "app/ProgressReport.h"
#include "app/WatchedBattleBackend.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/IBattleUIManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/ApplicationInstaller.h"
#include "foundation/application/install/LoadingFailure.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "game/battle/BattleComposition.h"
#include "game/startup/StartupComposition.h"
#include "platform/playfab/local/LocalServer.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"
#include "progression/dancers/Character.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <thread>

namespace Marivel::App {
namespace {

using Common::Container::ContainerManager;

struct RunState {
  LevelRunSettings settings;
  std::function<void()> onScoreScreen;
  Autoplay autoplay;
  std::weak_ptr<BattleManager> battle;
  bool completed = false;
  std::string completionError;
  bool reported = false;
  std::optional<int> exitCode;
  std::string resultLine;
  std::string failure;
  // Start-up has ended and the level waits for the account's dancers (read after the login).
  bool launchPending = false;
  std::chrono::steady_clock::time_point launchAsked{};
};

// The account's dancers arrive from the backend shortly after start-up ends; past this much real
// time the battle starts with whatever there is (and the dance factory says what is missing).
constexpr std::chrono::seconds DancersWait{10};

RunState& State() {
  static RunState state;
  return state;
}

const bool registered = engine::StaticResets::Register("App.LevelRun", [] {
  engine::Engine::RemoveFrameHook(LevelRun::FRAME_HOOK);
  State() = RunState{};
});

void LaunchLevel();

void Fail(const std::string& message) {
  RunState& state = State();
  if (state.exitCode) {
    return;
  }
  state.exitCode = 1;
  state.failure = message;
  engine::Debug::LogError("LevelRun: " + message);
  if (state.settings.Report == ResultReport::KeepScoreScreen) {
    // A player is there: the reason stays on screen with a retry and a way out.
    std::cerr << "marivel: level " << state.settings.LevelId << ": " << message << std::endl;
    const auto* popup = Application::Install::LoadingFailure::ReportWithPopup(
        "level " + std::to_string(state.settings.LevelId) + ": " + message,
        {"LEVEL_RUN_FAILED_TITLE", "LEVEL_RUN_FAILED_MESSAGE", "STARTUP_LOAD_RETRY", "STARTUP_LOAD_QUIT"},
        [] {
          State().exitCode.reset();
          State().failure.clear();
          LaunchLevel();
        },
        [] { engine::Application::Quit(); });
    if (popup != nullptr) {
      return;
    }
  }
  engine::Application::Quit();
}

std::shared_ptr<Application::ApplicationManager> AppState() {
  return ContainerManager::Find<Application::ApplicationManager>();
}

// The team selection (a menu) has never run for a new account: its first dancer dances, as the
// selection offers first. False when the account has no dancer at all.
bool ChooseTeamWhenNone(PlayerAccount& account) {
  for (const auto& character : account.GetCurrentCharacters()) {
    if (character != nullptr) {
      return true;
    }
  }
  for (const auto& character : account.Characters) {
    if (character != nullptr && !character->InstanceId.empty()) {
      engine::Debug::Log("LevelRun: no team chosen yet; " + character->InstanceId + " dances");
      account.SetCurrentCharacters({character->InstanceId});
      return true;
    }
  }
  return false;
}

// Start-up has ended: the level's battle instead of the first menu, once the dancers are in.
bool RequestLaunch() {
  State().launchPending = true;
  State().launchAsked = std::chrono::steady_clock::now();
  return true;
}

bool DancersArrived() {
  const auto app = AppState();
  const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  return account == nullptr || !account->Characters.empty() ||
         std::chrono::steady_clock::now() - State().launchAsked >= DancersWait;
}

// The level's battle as the menus would set it up: the level, story mode, its dance scene.
void LaunchLevel() {
  const int levelId = State().settings.LevelId;
  const auto level = LevelsDatabase::GetLevelById(levelId);
  if (level == nullptr) {
    Fail("there is no level " + std::to_string(levelId) + " in the levels database");
    return;
  }
  const auto app = AppState();
  if (app == nullptr) {
    Fail("start-up left no application state to choose a level in");
    return;
  }
  const auto account = app->PlayerAccountAs<PlayerAccount>();
  if (account == nullptr) {
    Fail("start-up left no player account to dance with");
    return;
  }
  // The backend records no completion of a locked level (a debug build's backend records any):
  // the dance would be for nothing.
  if (!engine::Application::IsDebugBuild() && !LevelsUtils::IsUnlocked(levelId)) {
    Fail(LevelsDatabase::GetChapterByLevelId(levelId) == nullptr
             ? "level " + std::to_string(levelId) +
                   " is in no story chapter (were the chapters loaded?), so it is locked"
             : "level " + std::to_string(levelId) + " is locked: pass the level before it first");
    return;
  }
  engine::Debug::Log("LevelRun: " + ProgressReport::Line(*account));
  if (!ChooseTeamWhenNone(*account)) {
    // A battle without a dancer ends at once without a letter.
    Fail("the account has no dancer to dance level " + std::to_string(levelId) + " with (" +
         std::to_string(account->Characters.size()) + " owned, " + std::to_string(account->CurrentCharacters.size()) +
         " chosen; is the catalog empty?)");
    return;
  }
  app->StageId = levelId;
  app->SelectedStageId = levelId;
  app->CurrentGameMode = GameMode::Story;
  app->DanceScene = level->Scene;
  engine::Debug::Log("LevelRun: level " + std::to_string(levelId) + " in " + Common::EnumName(level->Scene));
  // Started on the backend as the chapters menu starts it: the server records no completion of a
  // level that was not started.
  PlayFabCloudScriptManager::StartStoryLevel(
      levelId, std::string(),
      [levelId](const StartLevelResult& result) {
        if (!result.CanStart) {
          Fail("the backend did not start level " + std::to_string(levelId) + ": " + result.ErrorMessage());
          return;
        }
        Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::GameInstaller, 0, true, false);
      },
      [levelId](const platform::playfab::PlayFabError& error) {
        Fail("the backend did not start level " + std::to_string(levelId) + ": " + error.ErrorMessage);
      });
}

// The result is on screen once the score screen's canvas is (the battle ends on it).
bool ScoreScreenUp(BattleManager& battle) {
  IBattleUIManager* ui = battle.BattleUI();
  if (ui == nullptr) {
    return true;
  }
  engine::GameObject* end = ui->GameEndCanvas();
  return end == nullptr || end->ActiveInHierarchy();
}

void Report(BattleManager& battle) {
  RunState& state = State();
  state.reported = true;
  std::shared_ptr<BattleStatsInfo> stats;
  if (battle.GetBattleStats() != nullptr && battle.Player() != nullptr) {
    stats = battle.GetBattleStats()->GetStat(battle.Player()->PlayerId());
  }
  const RatingLetters letter = battle.LocalLetter();
  const int value = static_cast<int>(letter);
  const bool isLetter = value >= static_cast<int>(RatingLetters::C) && value <= static_cast<int>(RatingLetters::S);
  const auto level = LevelsDatabase::GetLevelById(state.settings.LevelId);
  const bool passed = isLetter && level != nullptr &&
                      value >= std::max(static_cast<int>(level->LetterToPass), static_cast<int>(RatingLetters::C));
  state.resultLine = LevelRun::FormatResult(
      state.settings.LevelId, isLetter ? Common::EnumName(letter) : "-", stats != nullptr ? stats->TotalScore() : 0.0f,
      stats != nullptr ? stats->MaxCombo : 0, passed ? LevelOutcome::Passed : LevelOutcome::NotPassed);
  engine::Debug::Log("LevelRun: " + state.resultLine);
  if (state.settings.Report == ResultReport::KeepScoreScreen) {
    if (state.onScoreScreen) {
      state.onScoreScreen();
    }
    return;
  }
  std::cout << state.resultLine << std::endl;
  state.exitCode = 0;
  engine::Application::Quit();
}

// The autoplayer goes on past the rewards cards as a player would, with their Next button.
void PressNextOnTheRewards() {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr) {
    return;
  }
  auto* popup = dialogs->GetDialog<PostMatchRewardsPopup>();
  if (popup != nullptr && !popup->IsClosed() && popup->NextButton() != nullptr) {
    popup->NextButton()->OnClick().Invoke();
  }
}

void OnFrame() {
  RunState& state = State();
  if (state.exitCode || state.reported) {
    return;
  }
  if (state.launchPending && DancersArrived()) {
    state.launchPending = false;
    LaunchLevel();
  }
  const auto battle = ContainerManager::Find<BattleManager>();
  if (battle == nullptr) {
    if (state.settings.FastForward) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return;
  }
  if (battle != state.battle.lock()) {
    state.battle = battle;
    state.autoplay.Reset();
  }
  if (state.settings.Autoplay) {
    state.autoplay.Answer(*battle);
    PressNextOnTheRewards();
  }
  if (!state.completionError.empty() && state.settings.Report == ResultReport::PrintAndExit) {
    // Nobody is there to answer the retry popup.
    Fail("the level completion failed: " + state.completionError);
    return;
  }
  if (state.completed && ScoreScreenUp(*battle)) {
    Report(*battle);
  }
}

void WatchTheBackend() {
  auto& backend = Game::BattleComposition::GamePorts().Backend;
  WatchedBattleBackend::Observer observer;
  observer.Completed = [](int levelId, RatingLetters rating) {
    engine::Debug::Log("LevelRun: the backend saved level " + std::to_string(levelId) + " with " +
                       Common::EnumName(rating));
    State().completed = true;
    State().completionError.clear();
  };
  observer.Failed = [](int, const std::string& error) {
    State().completionError = error.empty() ? "unknown error" : error;
  };
  backend = std::make_shared<WatchedBattleBackend>(backend, std::move(observer));
}

} // namespace

void LevelRun::Install(LevelRunSettings settings, std::function<void()> onScoreScreen) {
  RunState& state = State();
  state = RunState{};
  state.settings = settings;
  state.onScoreScreen = std::move(onScoreScreen);
  if (const auto& server = Game::StartupComposition::LocalBackend(); server != nullptr && settings.FastForward) {
    // The level is danced faster than the server's clock runs.
    server->SetDanceTimeCheck(platform::playfab::DanceTimeCheck::Off);
  }
  Game::StartupComposition::SetRequestedScene([] { return RequestLaunch(); });
  WatchTheBackend();
  engine::Engine::SetFrameHook(engine::FramePhase::AfterUpdate, FRAME_HOOK, [] { OnFrame(); });
}

std::optional<int> LevelRun::ExitCode() { return State().exitCode; }
std::string LevelRun::ResultLine() { return State().resultLine; }
std::string LevelRun::FailureMessage() { return State().failure; }
int LevelRun::AnsweredMarkers() { return State().autoplay.AnsweredCount(); }

std::string LevelRun::FormatResult(int levelId, std::string_view letter, float score, int maxCombo,
                                   LevelOutcome outcome) {
  return "Result: level " + std::to_string(levelId) + ", letter " + std::string(letter) + ", score " +
         std::to_string(std::lround(score)) + ", max combo " + std::to_string(maxCombo) + ", " +
         (outcome == LevelOutcome::Passed ? "passed" : "not passed");
}

} // namespace Marivel::App

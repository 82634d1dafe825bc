/*
 * Turns an account's completed levels into one line of text and, once installed, prints it when
 * start-up asks which scene to open. The callback leaves an exit code in a function-local static
 * and asks the application to quit. The code stays empty until then, so main can tell a report
 * that never came from one that failed. Main must read it before StaticResets::RunAll, which
 * clears it.
 */
#include "app/ProgressReport.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "game/startup/StartupComposition.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace Marivel::App {
namespace {

std::optional<int>& Outcome() {
  static std::optional<int> outcome;
  return outcome;
}

const bool registered = engine::StaticResets::Register("App.ProgressReport", [] { Outcome().reset(); });

bool PrintAndQuit() {
  using Common::Container::ContainerManager;
  std::shared_ptr<PlayerAccount> account;
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
    account = app->PlayerAccountAs<PlayerAccount>();
  }
  // A missing application manager and a manager without an account both end up here.
  if (account == nullptr) {
    engine::Debug::LogError("ProgressReport: start-up left no player account");
    std::cerr << "marivel: start-up left no player account to report on\n";
    Outcome() = 1;
  } else {
    const std::string line = ProgressReport::Line(*account);
    engine::Debug::Log(line);
    std::cout << line << std::endl;
    Outcome() = 0;
  }
  engine::Application::Quit();
  return true;
}

} // namespace

std::string ProgressReport::Line(const PlayerAccount& account) {
  // Sorting a copy leaves the account's own order alone: ids 3, 1 are listed as 1, 3.
  std::vector<GameLevelSaveData> levels = account.CompletedLevels;
  std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  std::string text;
  for (const auto& level : levels) {
    if (!text.empty()) {
      text += ", ";
    }
    text += std::to_string(level.Id) + " (" + Common::EnumName(level.Rating) + ")";
  }
  // The PlayerId stands in while the PlayFab id is empty.
  const std::string& id = account.PlayFabId().empty() ? account.PlayerId() : account.PlayFabId();
  return "Progress: account " + id + ", completed levels: " + (text.empty() ? "none" : text);
}

void ProgressReport::Install() {
  Game::StartupComposition::SetRequestedScene([] { return PrintAndQuit(); });
}

std::optional<int> ProgressReport::ExitCode() { return Outcome(); }

} // namespace Marivel::App

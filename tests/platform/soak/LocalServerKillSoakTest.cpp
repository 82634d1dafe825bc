// The local server killed at random moments while it commits: the database must always open, and
// every call answered as done must be there afterwards, whole (a call is all of it or nothing).
#include "engine/core/Debug.h"
#include "platform/playfab/local/LocalServer.h"
#include "tests/engine/soak/KillWhileWorking.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::playfab::BackendAnswer;
using platform::playfab::BackendRequest;
using platform::playfab::LocalServer;
using platform::playfab::LocalServerSettings;

const char* const PlayerLogin = "soak-player";

LocalServerSettings SettingsAt(const fs::path& database) {
  LocalServerSettings settings;
  settings.DatabasePath = database.string();
  settings.ContentDirectory = std::string(MARIVEL_SOURCE_DIR) + "/content/backend";
  settings.RandomSeed = 7;
  return settings;
}

std::string Login(LocalServer& server, bool create) {
  const auto answer =
      server.Handle(BackendRequest{"LoginWithCustomID", "", {{"CustomId", PlayerLogin}, {"CreateAccount", create}}});
  return answer.Error ? std::string() : answer.Result.value("SessionTicket", std::string());
}

// `recorded` is how many completions the server holds: the ratings take turns by it, because the
// same completion twice in a row is a replay that records nothing.
nlohmann::json Completion(std::int64_t recorded) {
  return {{"FunctionName", "completeLevel"},
          {"FunctionParameter", {{"LevelId", 0}, {"Rating", recorded % 2 == 0 ? "A" : "S"}, {"GameMode", "Story"}}}};
}

std::int64_t RecordedCompletions(LocalServer& server, const std::string& ticket) {
  const auto readOnly = server.Handle(BackendRequest{"GetUserReadOnlyData", ticket, {{"Keys", {"CompletedLevels"}}}});
  std::int64_t count = 0;
  if (!readOnly.Error && readOnly.Result["Data"].contains("CompletedLevels")) {
    for (const auto& level :
         nlohmann::json::parse(readOnly.Result["Data"]["CompletedLevels"]["Value"].get<std::string>())) {
      if (level.value("Id", -1) == 0) count = level.value("A", 0);
    }
  }
  return count;
}

// Steps are reported as step * 2 (+1 for a level completion).
void CommitForever(const fs::path& database, const soaktest::Report& report) {
  LocalServer server(SettingsAt(database));
  if (!server.IsReady()) ::_exit(3);
  const std::string ticket = Login(server, true);
  if (ticket.empty()) ::_exit(4);
  const auto stored = server.Handle(BackendRequest{"GetUserData", ticket, {{"Keys", {"Last"}}}});
  std::int64_t step = 0;
  if (!stored.Error && stored.Result["Data"].contains("Last")) {
    step = std::stoll(stored.Result["Data"]["Last"]["Value"].get<std::string>()) + 1;
  }
  std::int64_t recorded = RecordedCompletions(server, ticket);
  for (; step < 1'000'000; ++step) {
    const std::string n = std::to_string(step);
    if (!server.Handle(BackendRequest{"UpdateUserData", ticket, {{"Data", {{"K" + n, n}, {"Last", n}}}}}).Error) {
      report(step * 2);
    }
    if (step % 3 == 0 && !server.Handle(BackendRequest{"ExecuteCloudScript", ticket, Completion(recorded)}).Error) {
      ++recorded;
      report(step * 2 + 1);
    }
  }
}

struct Stored {
  std::int64_t last = -1;
  std::int64_t completions = 0;
};

// Opens the database as the next start would and checks every write step of it is whole.
Stored CheckDatabase(const fs::path& database) {
  Stored stored;
  LocalServer server(SettingsAt(database));
  EXPECT_TRUE(server.IsReady());
  const std::string ticket = Login(server, false);
  EXPECT_FALSE(ticket.empty()) << "the player's account is lost";
  if (ticket.empty()) return stored;
  const auto data = server.Handle(BackendRequest{"GetUserData", ticket, nlohmann::json::object()});
  EXPECT_FALSE(data.Error);
  const auto& values = data.Result["Data"];
  if (values.contains("Last")) stored.last = std::stoll(values["Last"]["Value"].get<std::string>());
  for (std::int64_t step = 0; step <= stored.last; ++step) {
    const std::string key = "K" + std::to_string(step);
    EXPECT_TRUE(values.contains(key) && values[key]["Value"] == std::to_string(step)) << key << " is lost";
  }
  // A key past "Last" would be half a call: both were written in one transaction.
  EXPECT_FALSE(values.contains("K" + std::to_string(stored.last + 1))) << "a call was kept in part";
  stored.completions = RecordedCompletions(server, ticket);
  return stored;
}

class LocalServerKillSoak : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("marivel-server-soak-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(LocalServerKillSoak, EveryCallAnsweredDoneSurvivesAKillWhole) {
  const fs::path database = folder / "server.db";
  std::mt19937 random(1227);
  std::uniform_int_distribution<int> pauseMicros(0, 30000);
  Stored known;
  const int iterations = soaktest::Iterations(8);
  for (int iteration = 0; iteration < iterations; ++iteration) {
    const auto pause = std::chrono::microseconds(pauseMicros(random));
    SCOPED_TRACE("iteration " + std::to_string(iteration) + ", killed " + std::to_string(pause.count()) +
                 " us after the first commit");
    const auto run =
        soaktest::RunAndKill([&database](const soaktest::Report& report) { CommitForever(database, report); }, pause,
                             /*afterFirstReport=*/true);
    ASSERT_TRUE(run.startedInTime);
    ASSERT_TRUE(run.killed) << "the child ended by itself with " << run.exitCode;
    std::int64_t lastWrite = known.last;
    std::int64_t completions = 0;
    for (const std::int64_t code : run.reported) {
      if (code % 2 == 0)
        lastWrite = code / 2;
      else
        ++completions;
    }
    const Stored found = CheckDatabase(database);
    // What was answered is there; at most the one call in flight at the kill landed unanswered.
    EXPECT_GE(found.last, lastWrite);
    EXPECT_LE(found.last, lastWrite + 1);
    EXPECT_GE(found.completions, known.completions + completions);
    EXPECT_LE(found.completions, known.completions + completions + 1);
    known = found;
  }
  EXPECT_GT(known.last, 0) << "no call finished in any run";
}

// The first start seeds the content in one transaction: killed part-way, the next start seeds it
// again rather than running on half a catalog.
TEST_F(LocalServerKillSoak, KilledWhileSeedingTheNextStartHasTheWholeContent) {
  std::mt19937 random(27);
  const int iterations = soaktest::Iterations(4);
  for (int iteration = 0; iteration < iterations; ++iteration) {
    const fs::path database = folder / ("seed-" + std::to_string(iteration) + ".db");
    const auto pause = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(random));
    SCOPED_TRACE("iteration " + std::to_string(iteration) + ", killed " + std::to_string(pause.count()) +
                 " us after the start");
    soaktest::RunAndKill(
        [&database](const soaktest::Report&) {
          LocalServer server(SettingsAt(database));
          ::_exit(server.IsReady() ? 0 : 3);
        },
        pause, /*afterFirstReport=*/false);
    LocalServer server(SettingsAt(database));
    ASSERT_TRUE(server.IsReady());
    const std::string ticket = Login(server, true);
    ASSERT_FALSE(ticket.empty());
    const auto title = server.Handle(BackendRequest{"GetTitleData", ticket, nlohmann::json::object()});
    ASSERT_FALSE(title.Error);
    EXPECT_TRUE(title.Result["Data"].contains("Chapters"));
    const auto catalog = server.Handle(BackendRequest{"GetCatalogItems", ticket, nlohmann::json::object()});
    ASSERT_FALSE(catalog.Error);
    EXPECT_FALSE(catalog.Result.value("Catalog", nlohmann::json::array()).empty());
    const auto completion = server.Handle(BackendRequest{"ExecuteCloudScript", ticket, Completion(0)});
    ASSERT_FALSE(completion.Error);
    EXPECT_FALSE(completion.Result["FunctionResult"]["LevelRewards"].empty())
        << "the first pass of level 0 grants nothing";
  }
}

} // namespace

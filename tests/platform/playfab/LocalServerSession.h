/*
 * Lets a test drive the server synchronously, although answers are delivered by the main thread
 * queue. Session logs in on construction, and its helpers send a request through the client, run
 * frames until the queue is empty and hand back what the callbacks received. Most of the other
 * helpers are built on Call and Script, so each reading of a balance or inventory is a request of
 * its own. The settings helpers choose the database, build and clock, while the SQL helpers change
 * a database file behind the server's back.
 */
#pragma once

// A local server with players talking to it through the client library, for the server's tests.

#include "engine/core/MainThreadQueue.h"
#include "platform/playfab/client/PlayFabClient.h"
#include "platform/playfab/local/LocalServer.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>

namespace platform::playfab::servertest {

// MARIVEL_SOURCE_DIR has to come from the build as a string literal. Using it keeps the tests
// independent of the directory they are run from.
inline std::string SeedFolder() { return std::string(MARIVEL_SOURCE_DIR) + "/content/backend"; }

// By default the database is SQLite's in-memory one, which disappears with its connection; a test
// that restarts a server or edits its data needs a file path. The fixed seed gives every server
// the same random start.
inline LocalServerSettings Settings(ServerBuild build = ServerBuild::Release, std::string path = ":memory:") {
  LocalServerSettings settings;
  settings.DatabasePath = std::move(path);
  settings.ContentDirectory = SeedFolder();
  settings.Build = build;
  settings.RandomSeed = 7;
  return settings;
}

// A server whose clock the test moves: `now` must outlive the server.
inline LocalServerSettings ClockedSettings(std::int64_t& now, ServerBuild build = ServerBuild::Release,
                                           std::string path = ":memory:") {
  auto settings = Settings(build, std::move(path));
  settings.Clock = [&now] { return now; };
  return settings;
}

// A fresh folder for one test's database file, removed afterwards.
struct DataFolder {
  // The process id keeps test runs in parallel apart, and the name keeps tests within one process
  // apart. Declare the folder before the server that uses it, so that it is destroyed after the
  // server.
  std::filesystem::path folder;
  explicit DataFolder(const std::string& name)
      : folder(std::filesystem::temp_directory_path() / ("marivel-" + name + "-" + std::to_string(::getpid()))) {
    // Clears what an earlier run with the same process id may have left, since an old database
    // would bring its players along.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~DataFolder() { std::filesystem::remove_all(folder); }
  // A copy would delete the folder while the other object still uses it.
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  std::string Database() const { return (folder / "backend.sqlite").string(); }
};

// Runs SQL of the test's own on a server's file, from outside the server; false on failure.
inline bool Sql(const std::string& path, const std::string& sql) {
  // SQLite can hand out a handle even when opening fails, so the close runs on both paths; closing
  // null does nothing. The path must be a real file, because ":memory:" would open a separate,
  // empty database.
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// Replaces one title-data value of a server's file (a fixture table in place of the shipped one).
inline bool SetTitleData(const std::string& path, const std::string& key, const nlohmann::json& value) {
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO title_data(key, value) VALUES (?1, ?2)", -1, &statement,
                               nullptr) == SQLITE_OK;
  // The table stores JSON as text, so a string value keeps its quotes.
  const std::string text = value.dump();
  if (ok) {
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, text.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(statement) == SQLITE_DONE;
  }
  // The statement has to be finalized before the close, or SQLite refuses to close the connection.
  // Finalizing null is harmless when the prepare failed.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return ok;
}

// 24 * 60 * 60 * 1000 milliseconds, the unit of the server's clock.
constexpr std::int64_t Day = 86'400'000;
// 2023-11-14T22:13:20Z: a fixed start for clocked tests.
constexpr std::int64_t Start = 1'700'000'000'000;

// Runs frames until nothing is in flight.
inline void RunFrames() {
  // The limit of 100 frames keeps work that queues itself again from hanging the test. It also
  // bounds how long a delayed answer may take to be seen.
  for (int frame = 0; frame < 100 && !engine::MainThreadQueue::IsEmpty(); ++frame) engine::MainThreadQueue::Drain();
}

// One player talking to one server through the client library.
struct Session {
  // The session shares ownership, so the server lives at least as long as its sessions. A restart
  // test must end them all before opening the file again.
  std::shared_ptr<LocalServer> server;
  PlayFabClient client;
  LoginResult login;

  // The same device id on the same server returns the same player, and different ids make several
  // players. A failed login is not reported here: login just keeps its default values.
  explicit Session(std::shared_ptr<LocalServer> server, const std::string& deviceId = "device-1")
      : server(server), client(server) {
    LoginWithAndroidDeviceIDRequest request;
    request.AndroidDeviceId = deviceId;
    request.CreateAccount = true;
    request.InfoRequestParameters.GetUserVirtualCurrency = true;
    client.LoginWithAndroidDeviceID(
        request, [this](const LoginResult& r) { login = r; }, nullptr);
    RunFrames();
  }

  // Result has to be named by the caller, as it cannot be deduced. After an answer one half of the
  // pair is set. The callbacks write to locals by reference, so the answer must arrive within
  // RunFrames.
  template <typename Result, typename Request, typename Method>
  std::pair<std::optional<Result>, std::optional<PlayFabError>> Call(Method method, Request request) {
    std::optional<Result> result;
    std::optional<PlayFabError> error;
    (client.*method)(
        std::move(request), [&](const Result& r) { result = r; }, [&](const PlayFabError& e) { error = e; });
    RunFrames();
    return {result, error};
  }

  // An empty result means that the call failed, not that the script said no: a script answering
  // false or null still fills the optional. errorOut is overwritten on every call, so a success
  // clears an earlier error.
  std::optional<nlohmann::json> Script(const std::string& name, std::optional<nlohmann::json> argument = std::nullopt,
                                       std::optional<PlayFabError>* errorOut = nullptr) {
    ExecuteCloudScriptRequest request;
    request.FunctionName = name;
    request.FunctionParameter = std::move(argument);
    request.GeneratePlayStreamEvent = true;
    auto [result, error] = Call<ExecuteCloudScriptResult>(&PlayFabClient::ExecuteCloudScript, request);
    if (errorOut) *errorOut = error;
    if (!result) return std::nullopt;
    return result->FunctionResult;
  }

  std::optional<nlohmann::json> Script(const std::string& name, const nlohmann::json& argument,
                                       std::optional<PlayFabError>* errorOut = nullptr) {
    // The explicit optional selects the overload above; passing the argument as it is would call
    // this one again without end.
    return Script(name, std::optional<nlohmann::json>(argument), errorOut);
  }

  // Assumes the call succeeds, so do not use it while the server is set to fail the next call.
  std::map<std::string, int> Balances() {
    return Call<GetUserInventoryResult>(&PlayFabClient::GetUserInventory, GetUserInventoryRequest{})
        .first->VirtualCurrency;
  }
  int Owned(const std::string& itemId) {
    // Adds up remaining uses, so ten drinks count as 10 whether they are stacked or separate. An
    // item without a use count counts as one.
    int count = 0;
    const auto inventory =
        Call<GetUserInventoryResult>(&PlayFabClient::GetUserInventory, GetUserInventoryRequest{}).first;
    for (const auto& item : inventory->Inventory) {
      if (item.ItemId == itemId) count += item.RemainingUses.value_or(1);
    }
    return count;
  }
  const std::string& Id() const { return login.PlayFabId; }
  nlohmann::json Document() { return Script("getFireBasePlayerData").value_or(nlohmann::json()); }
  // Instance ids of the held items of one catalog id, in inventory order.
  std::vector<std::string> Instances(const std::string& itemId) {
    std::vector<std::string> ids;
    const auto inventory =
        Call<GetUserInventoryResult>(&PlayFabClient::GetUserInventory, GetUserInventoryRequest{}).first;
    for (const auto& item : inventory->Inventory) {
      if (item.ItemId == itemId) ids.push_back(item.ItemInstanceId);
    }
    return ids;
  }
  // True when every purchase succeeded. With times at 0 nothing is sent and the result is true.
  bool Buy(const std::string& store, const std::string& itemId, const std::string& code, int price, int times = 1) {
    bool all = true;
    for (int i = 0; i < times; ++i) {
      // The call stands left of the && so that a failed purchase does not stop the later ones from
      // being sent.
      all = Call<PurchaseItemResult>(&PlayFabClient::PurchaseItem,
                                     PurchaseItemRequest{"Items", store, itemId, code, price})
                .first.has_value() &&
            all;
    }
    return all;
  }
  // Saves starting records of every held dancer or staff member, as the game does after login.
  void SaveHeld(const std::string& sub, const std::string& itemClass) {
    nlohmann::json records = nlohmann::json::array();
    const auto inventory =
        Call<GetUserInventoryResult>(&PlayFabClient::GetUserInventory, GetUserInventoryRequest{}).first;
    for (const auto& item : inventory->Inventory) {
      if (item.ItemClass == itemClass) records.push_back({{"IId", item.ItemInstanceId}, {"Id", item.ItemId}});
    }
    // The records travel as JSON text inside the JSON argument, hence the dump. They name just the
    // instance and the item; level and experience are not sent.
    Script("saveDataToFireBase", nlohmann::json{{"UserSubUrl", sub}, {"ParameterJson", records.dump()}});
  }
  // Debug servers only: sets a currency to an exact balance.
  void SetBalance(const std::string& code, int balance) {
    // Sends the distance and its direction: going from 500 to 10 is an Amount of 490 with Increase
    // false. An unknown currency code throws here.
    const int current = Balances().at(code);
    Script(
        "addResources",
        nlohmann::json{{"CurrencyId", code}, {"Amount", std::abs(balance - current)}, {"Increase", balance > current}});
  }
  // Leaves the player id empty to ask for the player's own data. The stored text must be valid
  // JSON; a key that was never written gives null.
  nlohmann::json ReadOnly(const std::string& key) {
    auto data = Call<GetUserDataResult>(&PlayFabClient::GetUserReadOnlyData, GetUserDataRequest{{}, {key}}).first->Data;
    return data.count(key) ? nlohmann::json::parse(data[key].Value) : nlohmann::json();
  }
};

} // namespace platform::playfab::servertest

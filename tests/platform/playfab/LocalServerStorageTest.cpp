// What the local server does when its database file lets it down: a write that fails, a file that
// cannot be written, two processes seeding one new folder.

#include "platform/playfab/local/LocalServer.h"

#include "engine/core/Debug.h"
#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace platform::playfab {
namespace {

using servertest::DataFolder;
using servertest::Session;
using servertest::Settings;
using servertest::Sql;

// Error lines logged while alive.
struct ErrorLines {
  std::mutex mutex;
  std::vector<std::string> lines;
  int sink;
  ErrorLines() {
    sink = engine::Debug::AddSink([this](const engine::LogEntry& entry) {
      if (entry.level != engine::LogLevel::Error) return;
      std::lock_guard lock(mutex);
      lines.push_back(entry.text);
    });
  }
  ~ErrorLines() { engine::Debug::RemoveSink(sink); }
};

TEST(LocalServerStorage, AFailedWriteFailsItsRequestAndKeepsNothing) {
  DataFolder data("backend-write");
  auto server = std::make_shared<LocalServer>(Settings(ServerBuild::Release, data.Database()));
  Session me(server, "phone");
  const auto before = me.Balances();
  // From here on, no user data can be written (as with a full disk): the rules never look at
  // the result of that write.
  ASSERT_TRUE(Sql(data.Database(),
                  "CREATE TRIGGER no_writes BEFORE INSERT ON user_data BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));

  std::optional<PlayFabError> error;
  me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}}, &error);
  ASSERT_FALSE(error.has_value());
  me.Script("completeLevel", nlohmann::json{{"LevelId", 0}, {"Rating", "S"}, {"GameMode", "Story"}}, &error);
  ASSERT_TRUE(error.has_value()) << "a completion that is not saved was answered as saved";
  EXPECT_EQ(error->Error, PlayFabErrorCode::InternalServerError);
  // The rewards granted before the failed write went back with it; the paid start stays paid.
  EXPECT_EQ(me.Balances().at("SC"), before.at("SC"));
  EXPECT_TRUE(me.ReadOnly("CompletedLevels").is_null());

  UpdateUserDataRequest write;
  write.Data = {{"Language", "\"French\""}};
  const auto [written, writeError] = me.Call<UpdateUserDataResult>(&PlayFabClient::UpdateUserData, write);
  EXPECT_FALSE(written.has_value());
  EXPECT_TRUE(writeError.has_value());
}

TEST(LocalServerStorage, ADatabaseThatCannotBeWrittenIsSaidAtStartAndAtLogin) {
  DataFolder data("backend-readonly");
  { LocalServer made(Settings(ServerBuild::Release, data.Database())); }
  {
    // The header's write version 3 makes SQLite open the file read-only, as it does a file the
    // process may not write (which a test run by root cannot make).
    std::fstream file(data.Database(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(19);
    file.put(3);
  }
  auto server = std::make_shared<LocalServer>(Settings(ServerBuild::Release, data.Database()));
  EXPECT_FALSE(server->IsReady());
  EXPECT_NE(server->StartupProblem().find("cannot be written"), std::string::npos) << server->StartupProblem();

  PlayFabClient client(server);
  LoginWithAndroidDeviceIDRequest request;
  request.AndroidDeviceId = "phone";
  request.CreateAccount = true;
  std::optional<PlayFabError> error;
  bool loggedIn = false;
  client.LoginWithAndroidDeviceID(
      request, [&](const LoginResult&) { loggedIn = true; }, [&](const PlayFabError& e) { error = e; });
  servertest::RunFrames();
  EXPECT_FALSE(loggedIn);
  ASSERT_TRUE(error.has_value());
  // Not a lack of service, which the game would wait out and replay for ever.
  EXPECT_NE(error->Error, PlayFabErrorCode::ServiceUnavailable);
  EXPECT_NE(error->ErrorMessage.find("cannot be written"), std::string::npos) << error->ErrorMessage;
}

TEST(LocalServerStorage, TwoServersStartingOnANewFolderSeedItOnce) {
  DataFolder data("backend-seed");
  ErrorLines errors;
  { LocalServer made(Settings(ServerBuild::Release, data.Database())); }
  // Empty the seed again and hold the write lock from outside, as a second process seeding would,
  // while this server starts: it must wait and then find the seed in, never seed a second time.
  ASSERT_TRUE(Sql(data.Database(), "DELETE FROM meta;"));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(data.Database().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  std::atomic<bool> ready{false};
  std::thread starting([&] {
    LocalServer second(Settings(ServerBuild::Release, data.Database()));
    ready = second.IsReady();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(
      sqlite3_exec(other, "INSERT INTO meta(key, value) VALUES ('seeded', '1'); COMMIT;", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(other);
  starting.join();
  EXPECT_TRUE(ready);
  std::lock_guard lock(errors.mutex);
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

} // namespace
} // namespace platform::playfab

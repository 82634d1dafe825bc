// The level rules keep the parsed title and server data between calls: two servers of one process
// with different level files must still each answer by their own.
#include "engine/core/Debug.h"
#include "platform/playfab/local/LocalServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::playfab::BackendRequest;
using platform::playfab::LocalServer;
using platform::playfab::LocalServerSettings;

LocalServerSettings SettingsFor(const fs::path& contentRoot) {
  LocalServerSettings settings;
  settings.ContentDirectory = (contentRoot / "backend").string();
  settings.RandomSeed = 7;
  return settings;
}

// LevelRewards of a first completion of level 0 with an A.
nlohmann::json CompleteLevelZero(LocalServer& server, const std::string& login) {
  const auto session =
      server.Handle(BackendRequest{"LoginWithCustomID", "", {{"CustomId", login}, {"CreateAccount", true}}});
  EXPECT_FALSE(session.Error);
  const auto answer =
      server.Handle(BackendRequest{"ExecuteCloudScript",
                                   session.Result.value("SessionTicket", std::string()),
                                   {{"FunctionName", "completeLevel"},
                                    {"FunctionParameter", {{"LevelId", 0}, {"Rating", "A"}, {"GameMode", "Story"}}}}});
  EXPECT_FALSE(answer.Error);
  return answer.Result["FunctionResult"]["LevelRewards"];
}

TEST(CloudScriptContextParsedData, EachServerAnswersByItsOwnLevelFiles) {
  const fs::path shipped = fs::path(MARIVEL_SOURCE_DIR) / "content";
  const fs::path changed = fs::temp_directory_path() / ("marivel-content-copy-" + std::to_string(::getpid()));
  fs::remove_all(changed);
  fs::copy(shipped, changed, fs::copy_options::recursive);
  // Level 0 of the copy needs an S: an A passes nothing there.
  const fs::path level = changed / "QV_Title_Data" / "Levels" / "Level_0.json";
  auto text = nlohmann::ordered_json::parse(std::ifstream(level));
  text["LetterToPass"] = "S";
  std::ofstream(level, std::ios::trunc) << text.dump(1);

  LocalServer original(SettingsFor(shipped));
  LocalServer stricter(SettingsFor(changed));
  EXPECT_FALSE(CompleteLevelZero(original, "first").empty());
  EXPECT_TRUE(CompleteLevelZero(stricter, "second").empty());
  EXPECT_FALSE(CompleteLevelZero(original, "third").empty());
  fs::remove_all(changed);
}

} // namespace

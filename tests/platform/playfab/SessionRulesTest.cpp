/*
 * Checks the session scripts that tell the game where to load levels from and what its drop tables
 * hold. Each test starts a local server, calls a script through a session and compares the JSON
 * answer, or expects an error for input the server refuses. The content location follows from the
 * server settings and the mode the caller passes.
 */
#include "platform/playfab/local/SessionRules.h"

#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using servertest::Session;
using servertest::Settings;

TEST(SessionRules, DownloadSettingsPointIntoTheContentRoot) {
  auto settings = Settings();
  settings.ContentRootUrl = "https://content.example/root";
  auto server = std::make_shared<LocalServer>(settings);
  Session me(server);
  struct Case {
    nlohmann::json mode;
    const char* pattern;
    const char* qte;
  };
  // Mode 2 selects the plain data folder, 1 and 0 the one ending in _dev; the check after the loop
  // shows that 5 is refused.
  const Case cases[] = {
      {2, "https://content.example/root/QV_Title_Data/Levels/Level_", "https://content.example/root/QV_Title_Data/QTE"},
      {1, "https://content.example/root/QV_Title_Data_dev/Levels/Level_",
       "https://content.example/root/QV_Title_Data_dev/QTE"},
      {0, "https://content.example/root/QV_Title_Data_dev/Levels/Level_",
       "https://content.example/root/QV_Title_Data_dev/QTE"},
  };
  for (const auto& c : cases) {
    const auto answer = me.Script("refreshDownloadSettings", c.mode);
    ASSERT_TRUE(answer) << c.mode;
    EXPECT_EQ((*answer)["LevelUrlPattern"], c.pattern);
    EXPECT_EQ((*answer)["QTERootUrl"], c.qte);
    EXPECT_EQ((*answer)["LevelsAmount"], 31);
  }
  std::optional<PlayFabError> error;
  EXPECT_FALSE(me.Script("refreshDownloadSettings", nlohmann::json(5), &error));
  EXPECT_TRUE(error);

  // Without a root the shipped content folder is read as files.
  Session local(std::make_shared<LocalServer>(Settings()));
  const auto pattern =
      (*local.Script("refreshDownloadSettings", nlohmann::json(2)))["LevelUrlPattern"].get<std::string>();
  // rfind with position 0 matches only at the start, so this tests the prefix.
  EXPECT_EQ(pattern.rfind("file://", 0), 0u) << pattern;
  EXPECT_NE(pattern.find("/content/QV_Title_Data/Levels/Level_"), std::string::npos) << pattern;
}

TEST(SessionRules, DropTablesListTheKnownTablesOnly) {
  Session me(std::make_shared<LocalServer>(Settings()));
  const auto tables = me.Script("refreshRandomResultTables", nlohmann::json{"BoostersDrop", "Nope"});
  ASSERT_TRUE(tables);
  // The unknown name is left out without an error: two names asked, one table returned.
  ASSERT_EQ(tables->size(), 1u);
  EXPECT_EQ((*tables)[0]["TableId"], "BoostersDrop");
  EXPECT_EQ((*tables)[0]["CatalogVersion"], "Items");
  EXPECT_EQ((*tables)[0]["Nodes"].size(), 4u); // one node per booster
  std::optional<PlayFabError> error;
  // All 26 names are known, so it is the list that is refused, not a name.
  EXPECT_FALSE(
      me.Script("refreshRandomResultTables", nlohmann::json(std::vector<std::string>(26, "BoostersDrop")), &error));
  EXPECT_TRUE(error);
}

} // namespace
} // namespace platform::playfab

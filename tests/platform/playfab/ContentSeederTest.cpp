// The seeded server agrees with the shipped content the game reads: the catalog custom data, the
// drop tables and the leveling data come out of the server exactly as the content files hold them,
// and every id the stores and loot boxes name exists.
#include "platform/playfab/local/ContentSeeder.h"

#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

namespace platform::playfab {
namespace {

namespace fs = std::filesystem;
using servertest::Session;
using servertest::Settings;

fs::path Content() { return fs::path(MARIVEL_SOURCE_DIR) / "content"; }

// A missing or malformed file comes back as a discarded json value instead of an exception, so the
// trouble shows up in the checks of the calling test.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream file(path);
  return nlohmann::json::parse(file, nullptr, false);
}

class ContentSeederTest : public ::testing::Test {
protected:
  // Members are built in the order they are declared: the session logs in to this server, so the
  // server has to stand above it. Each test gets its own fixture, hence a freshly seeded server.
  std::shared_ptr<LocalServer> server = std::make_shared<LocalServer>(Settings());
  Session me{server};
};

TEST_F(ContentSeederTest, CatalogStoresAndDropTablesMatchTheShippedContent) {
  const auto catalog =
      me.Call<GetCatalogItemsResult>(&PlayFabClient::GetCatalogItems, GetCatalogItemsRequest{"Items"}).first;
  ASSERT_TRUE(catalog);
  std::map<std::string, CatalogItem> items;
  // The lookups below all go through this map by item id. Were an id listed twice, the later entry
  // would replace the earlier one.
  for (const auto& item : catalog->Catalog) items[item.ItemId] = item;

  // The file name without its extension is the item id, so a file 1001.json is looked up as
  // "1001". The loop goes from the files to the catalog; a catalog item without a file is not
  // reported here.
  for (const auto& file : fs::directory_iterator(Content() / "QV_Catalog_CustomData")) {
    const auto id = file.path().stem().string();
    const auto custom = ReadJson(file.path());
    // This has to stop the test: going on, items[id] would insert an empty item for the absent id,
    // and the contains() checks further down would then find it.
    ASSERT_TRUE(items.contains(id)) << "the backend catalog lacks " << id;
    EXPECT_EQ(items[id].ItemClass, custom.value("Type", std::string())) << id;
    // The catalog carries the custom data as a string. Parsing it first makes the comparison one
    // of values, so spacing and key order do not matter.
    EXPECT_EQ(nlohmann::json::parse(items[id].CustomData, nullptr, false), custom) << id;
  }

  const auto drops = ReadJson(Content() / "drops" / "RandomResultTables.json");
  std::vector<std::string> tableIds;
  for (const auto& table : drops) tableIds.push_back(table["TableId"]);
  // The tables are asked for in file order and compared by index below, so the script must answer
  // in the order of the requested ids.
  const auto served = me.Script("refreshRandomResultTables", nlohmann::json(tableIds));
  ASSERT_TRUE(served);
  ASSERT_EQ(served->size(), drops.size());
  for (std::size_t i = 0; i < drops.size(); ++i) {
    EXPECT_EQ((*served)[i]["Nodes"], drops[i]["Nodes"]) << tableIds[i];
    for (const auto& node : drops[i]["Nodes"]) {
      // Just the nodes of this type name a catalog item in ResultItem; the others are left out of
      // the lookup.
      if (node["ResultItemType"] == "ItemId") {
        EXPECT_TRUE(items.contains(node["ResultItem"])) << node;
      }
    }
  }
  const std::set<std::string> known(tableIds.begin(), tableIds.end());
  for (const auto& [id, item] : items) {
    if (!item.Bundle) continue;
    for (const auto& table : item.Bundle->BundledResultTables)
      EXPECT_TRUE(known.contains(table)) << id << " names " << table;
    for (const auto& bundled : item.Bundle->BundledItems)
      EXPECT_TRUE(items.contains(bundled)) << id << " names " << bundled;
  }

  const auto stores = ReadJson(Content() / "backend" / "stores.json");
  for (const auto& [storeId, entries] : stores.items()) {
    const auto store =
        me.Call<GetStoreItemsResult>(&PlayFabClient::GetStoreItems, GetStoreItemsRequest{"Items", storeId}).first;
    ASSERT_TRUE(store) << storeId;
    // Only the number of entries is compared with the file, then each sold id with the catalog.
    // Prices are not covered here.
    EXPECT_EQ(store->Store.size(), entries.size()) << storeId;
    for (const auto& entry : store->Store)
      EXPECT_TRUE(items.contains(entry.ItemId)) << storeId << " sells " << entry.ItemId;
  }
}

TEST_F(ContentSeederTest, LevelingDataIsTheShippedLevelingFiles) {
  for (const auto& [function, file] : {std::pair{"getCharacterLevelingData", "CharacterLevelingData.json"},
                                       std::pair{"getPersonnelLevelingData", "PersonnelLevelingData.json"}}) {
    const auto table = me.Script(function);
    ASSERT_TRUE(table) << function;
    EXPECT_EQ(*table, ReadJson(Content() / "leveling" / file)) << function;
  }
  const std::map<std::string, fs::path> titleFiles = {
      {"PlayersLevelsTable", Content() / "leveling" / "PlayersLevelsTable.json"},
      {"AbilityLevelsTable", Content() / "leveling" / "AbilityLevelsTable.json"},
      {"CharactersConstants", Content() / "leveling" / "CharactersConstants.json"},
      {"PersonnelConstants", Content() / "leveling" / "PersonnelConstants.json"},
      {"CharactersQualifications", Content() / "QV_Title_Data" / "CharactersQualifications.json"},
      {"Chapters", Content() / "QV_Title_Data" / "Chapters.json"},
  };
  GetTitleDataRequest request;
  // One request carries all the keys, so the answer must hold the whole set at once.
  for (const auto& [key, path] : titleFiles) request.Keys.push_back(key);
  const auto title = me.Call<GetTitleDataResult>(&PlayFabClient::GetTitleData, request).first;
  ASSERT_TRUE(title);
  for (const auto& [key, path] : titleFiles) {
    // A key that is absent must end the test here, since at() on the next line would throw.
    ASSERT_TRUE(title->Data.contains(key)) << key;
    EXPECT_EQ(nlohmann::json::parse(title->Data.at(key), nullptr, false), ReadJson(path)) << key;
  }
}

// The game downloads every level by file index and its QTE by the level's path; the server must
// know each of those levels by its id and charge the file's energy for it.
TEST(ContentSeederLevels, DownloadSettingsAndLevelRulesAgreeWithTheLevelFiles) {
  Session tester(std::make_shared<LocalServer>(Settings(ServerBuild::Debug))); // debug: no unlock order
  std::set<int> ids;
  for (const int mode : {0, 2}) {
    const auto settings = tester.Script("refreshDownloadSettings", nlohmann::json(mode));
    ASSERT_TRUE(settings) << mode;
    const auto pattern = (*settings)["LevelUrlPattern"].get<std::string>();
    const auto qteRoot = (*settings)["QTERootUrl"].get<std::string>();
    ASSERT_EQ(pattern.rfind("file://", 0), 0u) << pattern;
    ASSERT_EQ(qteRoot.rfind("file://", 0), 0u) << qteRoot;
    const int amount = (*settings)["LevelsAmount"];
    const auto folder = fs::path(pattern.substr(7)).parent_path();
    // Together with the exists() check for each index from 0 to amount - 1, an equal count shows
    // that the indexes run without a gap and that the folder holds nothing else.
    EXPECT_EQ(amount, std::distance(fs::directory_iterator(folder), fs::directory_iterator())) << folder;
    for (int index = 0; index < amount; ++index) {
      const fs::path levelFile = pattern.substr(7) + std::to_string(index) + ".json";
      ASSERT_TRUE(fs::exists(levelFile)) << levelFile;
      const auto level = ReadJson(levelFile);
      const fs::path qteFile = qteRoot.substr(7) + "/" + level["QTEPath"].get<std::string>() + ".json";
      EXPECT_TRUE(fs::exists(qteFile)) << qteFile;
      if (mode != 2) continue;

      const int id = level["Id"];
      EXPECT_TRUE(ids.insert(id).second) << "two files hold level " << id;
      // The balance is set again before each start, so one level's cost cannot add to the next: a
      // level with Energy 4 must leave 16.
      tester.SetBalance("BE", 20);
      const auto start = tester.Script("startStoryLevelTest", nlohmann::json{{"LevelId", id}});
      ASSERT_TRUE(start) << id;
      EXPECT_EQ((*start)["CanStart"], true) << id;
      EXPECT_EQ(tester.Balances().at("BE"), 20 - level["Energy"].get<int>()) << id;
    }
  }
  // Counts the distinct ids of the mode 2 levels alone. Adding or removing such a level file means
  // changing this number.
  EXPECT_EQ(ids.size(), 31u);
}

} // namespace
} // namespace platform::playfab

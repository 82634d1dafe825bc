// The shipped catalog data, title files and leveling tables read into the game's records and
// hold what the game needs of them (both sexes, a shard per dance style, every booster, rows for
// every rarity in use).
#include "foundation/serialization/JsonSerializer.h"
#include "progression/catalog/BuffItemJson.h"
#include "progression/catalog/CharacterItemJson.h"
#include "progression/catalog/EquipmentItemJson.h"
#include "progression/catalog/PersonnelItemJson.h"
#include "progression/catalog/ShardItemJson.h"
#include "progression/drops/RandomResultTableListing.h"
#include "progression/leveling/LevelingTable.h"
#include "progression/qualifications/QualificationsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace Marivel;
using Common::Serialization::Json;
using Common::Serialization::JsonSerializer;
namespace fs = std::filesystem;

// MARIVEL_SOURCE_DIR is set by the build, so the tests read the content folder of the source tree
// whatever directory they are run from.
fs::path Content() { return fs::path(MARIVEL_SOURCE_DIR) / "content"; }

// A path that cannot be opened gives an empty string and no failure here, so a missing file shows
// up only in the code that parses the text.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every key of the file must be a key of the record, so a misspelt key is not silently dropped.
template <typename T>
T ReadStrict(const std::string& text, const std::string& what) {
  // The record is written back to JSON and the two sets of keys are compared. A file key "Raritty"
  // would be ignored by the read, be absent from the written form and so be reported. Only
  // top-level keys are compared, not nested ones and not values, and the check relies on the
  // serializer writing each field the file may hold.
  const T record = JsonSerializer::Deserialize<T>(text);
  const Json written = Json::parse(JsonSerializer::Serialize(record, Common::Serialization::JsonFormat::Compressed));
  const Json read = Json::parse(text);
  for (const auto& [key, value] : read.items()) {
    EXPECT_TRUE(written.contains(key)) << what << ": unknown key " << key;
  }
  return record;
}

// The types map has an entry for each catalog file, keyed by item id, while the four lists keep
// only the records that later tests look into. Drinks, equipment, bundles and lootboxes are
// checked during the read and then dropped.
struct CatalogData {
  std::map<std::string, ItemType> types;
  std::vector<CharacterItemJson> dancers;
  std::vector<PersonnelItemJson> staff;
  std::vector<ShardItemJson> shards;
  std::vector<BuffItemJson> buffs;
};

CatalogData ReadCatalog() {
  CatalogData data;
  // Directory iteration has no set order, so the lists come out in an unspecified order. The tests
  // cope by gathering values into sets or by checking records one at a time.
  for (const auto& file : fs::directory_iterator(Content() / "QV_Catalog_CustomData")) {
    // The file name without its extension is the item id: "12.json" describes item "12". The
    // backend seed and the drop tables are matched against this id.
    const std::string id = file.path().stem().string();
    const std::string text = ReadFile(file.path());
    // Each file is read twice: first as the base record, just to learn its type, then as the
    // record of that type, where the strict key check applies. A strict check against the base
    // record here would reject the fields that belong to the derived ones.
    const auto base = JsonSerializer::Deserialize<BaseItemJson>(text);
    data.types[id] = base.Type;
    switch (base.Type) {
    case ItemType::TrainDrink:
    case ItemType::AbilityTrainDrink:
    // The three kinds of drink share one record, and a drink that gives no experience would be
    // useless, so zero fails as well as a negative amount.
    case ItemType::PersonnelTrainDrink: EXPECT_GT(ReadStrict<ExperienceItemJson>(text, id).Experience, 0) << id; break;
    case ItemType::Shard: data.shards.push_back(ReadStrict<ShardItemJson>(text, id)); break;
    case ItemType::Equipment: ReadStrict<EquipmentItemJson>(text, id); break;
    case ItemType::Buff: data.buffs.push_back(ReadStrict<BuffItemJson>(text, id)); break;
    case ItemType::Character: data.dancers.push_back(ReadStrict<CharacterItemJson>(text, id)); break;
    case ItemType::Personnel: data.staff.push_back(ReadStrict<PersonnelItemJson>(text, id)); break;
    case ItemType::Bundle:
    // Bundles and lootboxes are held to the base record alone, so a key beyond the base ones is
    // reported for them.
    case ItemType::Lootbox: ReadStrict<BaseItemJson>(text, id); break;
    }
    EXPECT_FALSE(base.IconAddressable.empty()) << id;
  }
  return data;
}

// The check runs one way, from the seed to the files: a seed item without custom data fails, but a
// data file that the seed does not list passes.
TEST(CatalogContentTest, EveryItemOfTheBackendSeedHasDataOfItsClass) {
  const CatalogData data = ReadCatalog();
  const Json seed = Json::parse(ReadFile(Content() / "backend" / "catalog.json"));
  for (const auto& entry : seed.at("Catalog")) {
    const std::string id = entry.at("ItemId").get<std::string>();
    // This has to be an ASSERT, because the lookup with at() on the next line would throw for an
    // absent id.
    ASSERT_TRUE(data.types.contains(id)) << "no custom data for " << id;
    EXPECT_EQ(Common::EnumName(data.types.at(id)), entry.at("ItemClass").get<std::string>()) << id;
  }
}

TEST(CatalogContentTest, TheStartingCatalogHasWhatTheGameNeeds) {
  const CatalogData data = ReadCatalog();
  std::set<Sexes> sexes;
  std::set<DanceType> styles;
  for (const auto& dancer : data.dancers) {
    sexes.insert(dancer.Sex);
    styles.insert(dancer.DanceType);
    EXPECT_EQ(dancer.InitialDanceAttributes.size(), 3u);
    EXPECT_EQ(dancer.DanceAttributesBonusPerLevel.size(), 3u);
    EXPECT_FALSE(dancer.CharacterViewAddressable.empty());
  }
  // The sets must be equal, so a sex outside these two would fail just as a missing one does.
  EXPECT_EQ(sexes, (std::set<Sexes>{Sexes::Male, Sexes::Female}));
  std::set<DanceType> shardStyles;
  for (const auto& shard : data.shards) {
    shardStyles.insert(shard.DanceType);
  }
  // The styles needed come from the dancers themselves, so a dancer with a new style at once
  // demands a shard for it. A shard for a style no dancer has is allowed.
  for (const DanceType style : styles) {
    EXPECT_TRUE(shardStyles.contains(style)) << "no shard for " << Common::EnumName(style);
  }
  std::set<Data::TableDatabase::Records::BuffType> buffs;
  for (const auto& buff : data.buffs) {
    buffs.insert(buff.BuffType);
  }
  // The set counts distinct types, not files: five buffs of which two share a type still give 4.
  // The staff slots below are counted in the same way.
  EXPECT_EQ(buffs.size(), 4u);
  std::set<PersonnelType> slots;
  for (const auto& member : data.staff) {
    slots.insert(member.PersonnelType);
  }
  EXPECT_EQ(slots.size(), 4u);
  std::set<ItemType> classes;
  for (const auto& [id, type] : data.types) {
    classes.insert(type);
  }
  // Ten is the number of item types handled in ReadCatalog, so data for a new type changes this
  // count too.
  EXPECT_EQ(classes.size(), 10u) << "every item class has at least one item";
}

TEST(CatalogContentTest, EveryRarityInUseHasLevelingAndQualificationRows) {
  const CatalogData data = ReadCatalog();
  const auto dancerRows =
      JsonSerializer::Deserialize<LevelingTable>(ReadFile(Content() / "leveling" / "CharacterLevelingData.json"));
  const auto staffRows =
      JsonSerializer::Deserialize<LevelingTable>(ReadFile(Content() / "leveling" / "PersonnelLevelingData.json"));
  // Both title folders are checked against the same leveling tables, so a qualification step has
  // to fit them in each folder.
  for (const char* folder : {"QV_Title_Data", "QV_Title_Data_dev"}) {
    const auto qualifications =
        JsonSerializer::Deserialize<Assets::InternalAssets::Scripts::Character::Qualifications::QualificationsManager>(
            ReadFile(Content() / folder / "CharactersQualifications.json"));
    for (const auto& dancer : data.dancers) {
      const auto* steps = qualifications.GetRarityQualifications(dancer.Rarity);
      // A rarity without steps comes back as a null pointer, and the ASSERT stops the test before
      // the loop dereferences it.
      ASSERT_NE(steps, nullptr) << folder << " rarity " << dancer.Rarity;
      for (const auto& step : steps->Qualifications) {
        // Each step must point at an existing qualification name and may not permit a level that
        // the leveling table of that rarity cannot reach. With 30 as the highest level of a
        // rarity, a step with MaxLevel 40 fails.
        EXPECT_TRUE(qualifications.HasQualificationWithIndex(step.Id));
        EXPECT_LE(step.MaxLevel, dancerRows.GetMaxPossibleLevel(dancer.Rarity));
      }
    }
  }
  for (const auto& dancer : data.dancers) {
    const auto* item = dancerRows.GetItem(dancer.Rarity);
    ASSERT_NE(item, nullptr) << "dancer rarity " << dancer.Rarity;
    // The first row has to cost nothing, otherwise a dancer with no experience would fall below
    // every row. The player table is held to the same rule further down.
    EXPECT_EQ(item->Levels.front().RequiredExperience, 0);
  }
  for (const auto& member : data.staff) {
    ASSERT_NE(staffRows.GetItem(member.Rarity), nullptr) << "staff rarity " << member.Rarity;
  }
  for (const char* name : {"CharactersConstants.json", "PersonnelConstants.json"}) {
    const auto settings =
        JsonSerializer::Deserialize<PersonnelLevelingSettings>(ReadFile(Content() / "leveling" / name));
    EXPECT_EQ(settings.SlotsUnlockLevels.size(), 4u) << name;
  }
  const auto players = JsonSerializer::Deserialize<std::vector<LevelingUpData>>(
      ReadFile(Content() / "leveling" / "PlayersLevelsTable.json"));
  ASSERT_FALSE(players.empty());
  EXPECT_EQ(players.front().RequiredExperience, 0);
  // The result is dropped on purpose: the check is that the file can be read as these rows, since
  // an exception from the read fails the test.
  JsonSerializer::Deserialize<std::vector<BaseLevelingUpData>>(
      ReadFile(Content() / "leveling" / "AbilityLevelsTable.json"));
}

TEST(CatalogContentTest, DropTablesNameKnownItemsAndTables) {
  const CatalogData data = ReadCatalog();
  const auto tables = JsonSerializer::Deserialize<std::vector<RandomResultTableListing>>(
      ReadFile(Content() / "drops" / "RandomResultTables.json"));
  // All table ids are gathered before the nodes are looked at, so a node may name a table that
  // stands later in the file.
  std::set<std::string> tableIds;
  for (const auto& table : tables) {
    tableIds.insert(table.TableId);
  }
  for (const auto& table : tables) {
    for (const auto& node : table.Nodes) {
      // A node of weight zero could never be rolled, so an entry like that is treated as a mistake
      // in the data.
      EXPECT_GT(node.Weight, 0.0f) << table.TableId;
      if (node.ResultItemType == ResultTableNodeType::ItemId) {
        EXPECT_TRUE(data.types.contains(node.ResultItem)) << table.TableId << " names " << node.ResultItem;
      } else {
        EXPECT_TRUE(tableIds.contains(node.ResultItem)) << table.TableId << " names " << node.ResultItem;
      }
    }
  }
  for (const char* folder : {"QV_Title_Data", "QV_Title_Data_dev"}) {
    const auto listed = JsonSerializer::Deserialize<std::vector<std::string>>(
        ReadFile(Content() / folder / "RandomResultDropTables.json"));
    // Equality works both ways: a folder may neither leave out a table nor list an unknown one.
    // Order and repeated names do not matter, because the list is turned into a set first.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), tableIds) << folder;
  }
}

} // namespace

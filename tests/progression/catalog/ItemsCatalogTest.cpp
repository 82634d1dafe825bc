/*
 * Tests how backend catalog entries become typed inventory items and how they are found again.
 * SetItems picks a class from each entry's item class and parses its custom data; the lookups then
 * go by id, by C++ type, by item type or by dance type. The catalog is static and a later SetItems
 * adds to it, so tests that load more entries do so on top of the fixture's seven. Other tests
 * cover unreadable data, the conversion from the PlayFab record and localized texts.
 */
#include "progression/catalog/ItemsCatalog.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/playfab/client/EconomyModels.h"
#include "progression/catalog/AbilityTrainDrinkInventoryItem.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/EquipmentInventoryItem.h"
#include "progression/catalog/PersonnelTrainDrinkInventoryItem.h"
#include "progression/catalog/ShardInventoryItem.h"
#include "progression/catalog/TrainDrinkInventoryItem.h"
#include "tests/progression/CatalogTestData.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Testing::Entry;

class ItemsCatalogTest : public testing::Test {
protected:
  // The id "ABC" is in capitals to test case handling. Several records leave out fields on
  // purpose, so that defaults show.
  void SetUp() override {
    ItemsCatalog::SetItems(std::vector<CatalogItem>{
        Entry("ABC", "TrainDrink", R"({"Type":"TrainDrink","IconAddressable":"drink"})"),
        Entry("2", "AbilityTrainDrink", R"({"Experience":5})"),
        Entry("3", "PersonnelTrainDrink", "{}"),
        Entry("4", "Shard", R"({"DanceType":"Latino","Experience":2})"),
        Entry("5", "Shard", R"({"DanceType":"HipHop"})"),
        Entry("6", "Buff", R"({"BuffType":"Perfect","Value":3.7})"),
        Entry("7", "Equipment", R"({"Slot":"Shoes","Sex":"Male","Level":2,"SetName":"Disco"})"),
    });
  }
  // Runs whatever the items left in the main thread queue before the next test starts.
  void TearDown() override { engine::MainThreadQueue::Drain(); }
};

TEST_F(ItemsCatalogTest, IdLookupIgnoresCaseButIdListsCompareExactly) {
  ASSERT_NE(ItemsCatalog::GetItemById("abc"), nullptr);
  EXPECT_EQ(ItemsCatalog::GetItemById("abc")->Item().ItemId, "ABC");
  EXPECT_EQ(ItemsCatalog::GetItemById("missing"), nullptr);
  // The list lookup compares ids exactly, so "abc" finds nothing here although the single lookup
  // above finds "ABC".
  EXPECT_TRUE(ItemsCatalog::GetItemsByIds<IInventoryItem>({"abc"}).empty());
  EXPECT_EQ(ItemsCatalog::GetItemsByIds<IInventoryItem>({"ABC", "4"}).size(), 2u);
  EXPECT_NE(ItemsCatalog::GetItemById<TrainDrinkInventoryItem>("abc"), nullptr);
  // The item exists but is of another class, so the typed lookup gives null, just as for an
  // unknown id.
  EXPECT_EQ(ItemsCatalog::GetItemById<BuffInventoryItem>("abc"), nullptr);
}

TEST_F(ItemsCatalogTest, TypedListsIncludeDerivedClassesButClassListsDoNot) {
  // Asking by C++ type matches subclasses as well: ABC, 2 and 3. Asking by ItemType below matches
  // the item class alone and leaves just ABC.
  EXPECT_EQ(ItemsCatalog::GetAllItemsOfType<TrainDrinkInventoryItem>().size(), 3u);
  ASSERT_EQ(ItemsCatalog::GetAllItemsOfType(ItemType::TrainDrink).size(), 1u);
  EXPECT_EQ(ItemsCatalog::GetAllItemsOfType(ItemType::TrainDrink)[0]->Item().ItemId, "ABC");
  EXPECT_EQ(ItemsCatalog::GetAllItemsOfType<ShardInventoryItem>(ItemType::Shard).size(), 2u);
}

TEST_F(ItemsCatalogTest, RecordsReadWithTheirDefaults) {
  const auto drink = ItemsCatalog::GetItemById<PersonnelTrainDrinkInventoryItem>("3");
  ASSERT_NE(drink->CustomData(), nullptr);
  // The record is "{}", so 1 is the default experience.
  EXPECT_EQ(drink->CustomData()->Experience, 1);
  const auto buff = ItemsCatalog::GetItemById<BuffInventoryItem>("6");
  EXPECT_EQ(buff->CustomData()->BuffType, Data::TableDatabase::Records::BuffType::Perfect);
  EXPECT_FLOAT_EQ(buff->CustomData()->Value, 3.7f);
  // The buff's JSON names no Type or icon, so the text shows the defaults: TrainDrink and an empty
  // address. The item's class comes from the catalog entry and not from this field.
  EXPECT_EQ(buff->CustomData()->ToString(), "Type: TrainDrink, IconAddressable: , BuffType: Perfect, Value: 3.7");
  EXPECT_EQ(ItemsCatalog::GetItemById<ShardInventoryItem>("4")->CustomData()->ToString(),
            "Type: TrainDrink, IconAddressable: , Experience: 2, DanceType: Latino");
  const auto shoes = ItemsCatalog::GetItemById<EquipmentInventoryItem>("7");
  ASSERT_NE(shoes->CustomData(), nullptr);
  EXPECT_EQ(shoes->CustomData()->Slot, EquipmentSlot::Shoes);
  EXPECT_EQ(shoes->CustomData()->SetName, "Disco");
}

TEST_F(ItemsCatalogTest, ShardForDanceType) {
  ASSERT_NE(ItemsCatalog::GetShardForDanceType(DanceType::HipHop), nullptr);
  EXPECT_EQ(ItemsCatalog::GetShardForDanceType(DanceType::HipHop)->Item().ItemId, "5");
  // The fixture has shards for Latino and HipHop; a dance type without one gives null.
  EXPECT_EQ(ItemsCatalog::GetShardForDanceType(DanceType::RockNRoll), nullptr);
}

TEST_F(ItemsCatalogTest, UnreadableDataIsLoggedAndUnknownClassesLeftOut) {
  engine::LogCapture log;
  // Three ways to fail: an enum name that does not exist, an item class that does not exist, and
  // text that is not JSON. Bad custom data costs an item its record but not its place in the
  // catalog; an unknown class costs the whole item.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{Entry("8", "Buff", R"({"BuffType":"Sparkle"})"),
                                                  Entry("9", "Hat", "{}"), Entry("10", "Bundle", "not json")});
  // The count is of entries handed in, so it includes the "Hat" entry that is then left out.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Initialize PlayFabCatalogItems 3"));
  ASSERT_NE(ItemsCatalog::GetItemById("8"), nullptr);
  EXPECT_EQ(ItemsCatalog::GetItemById("8")->CustomData(), nullptr);
  EXPECT_EQ(ItemsCatalog::GetItemById("10")->CustomData(), nullptr);
  EXPECT_TRUE(
      Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "Could not read the custom data of catalog item 8"));
  EXPECT_TRUE(
      Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "Could not read the custom data of catalog item 10"));
  // Since 9 is left out, the size below is the fixture's seven plus 8 and 10, which makes 9.
  EXPECT_EQ(ItemsCatalog::GetItemById("9"), nullptr);
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "unknown item class 'Hat'"));
  // The catalog only grows.
  EXPECT_EQ(ItemsCatalog::Catalog().size(), 9u);
}

TEST_F(ItemsCatalogTest, TypeReadsAsNameOrNumber) {
  // An enum field may be written as a number or as a name; 6 and "Character" read as the same
  // type.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{Entry("20", "Bundle", R"({"Type":6})"),
                                                  Entry("21", "Bundle", R"({"Type":"Character"})")});
  EXPECT_EQ(ItemsCatalog::GetItemById("20")->CustomData()->Type, ItemType::Character);
  EXPECT_EQ(ItemsCatalog::GetItemById("21")->CustomData()->Type, ItemType::Character);
}

TEST_F(ItemsCatalogTest, TakesTheBackendRecord) {
  platform::playfab::CatalogItem wire;
  wire.ItemId = "30";
  wire.ItemClass = "Bundle";
  wire.CustomData = "{}";
  wire.VirtualCurrencyPrices = {{"SC", 100}};
  platform::playfab::CatalogItemBundleInfo bundle;
  bundle.BundledItems = {"4", "4"};
  // The backend's amounts are signed and the game's are not. The -3 must become 0, with a warning,
  // rather than wrap round to a huge number.
  bundle.BundledVirtualCurrencies = {{"HC", 5}, {"SC", -3}};
  bundle.BundledResultTables = {"T1"};
  wire.Bundle = bundle;
  engine::LogCapture log;
  ItemsCatalog::SetItems(std::vector<platform::playfab::CatalogItem>{wire});
  const auto item = ItemsCatalog::GetItemById("30");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Item().VirtualCurrencyPrices.at("SC"), 100u);
  ASSERT_TRUE(item->Item().Bundle.has_value());
  EXPECT_EQ(item->Item().Bundle->BundledItems.size(), 2u);
  EXPECT_EQ(item->Item().Bundle->BundledVirtualCurrencies.at("HC"), 5u);
  EXPECT_EQ(item->Item().Bundle->BundledVirtualCurrencies.at("SC"), 0u);
  EXPECT_EQ(item->Item().Bundle->BundledResultTables, std::vector<std::string>{"T1"});
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Warning, "negative amount -3 of SC"));
  // The text holds the class name and the prices, each followed by a space, hence the one at the
  // end. The bundle's content is not in it.
  EXPECT_EQ(item->ToString(), "BundleInventoryItem SC: 100 ");
  // The backend's own texts give way to the game's localization keys.
  EXPECT_EQ(item->Item().DisplayName, "CATALOG_ITEM_30_DISPLAYNAME");
  EXPECT_EQ(item->Item().Description, "CATALOG_ITEM_30_DESCRIPTION");
}

TEST_F(ItemsCatalogTest, TextsComeFromTheLocalizationLookup) {
  // Found as "abc", but the localization key is built from the stored id, so it reads ABC.
  const auto drink = ItemsCatalog::GetItemById("abc");
  // Without a translation the key shows.
  EXPECT_EQ(drink->LocalizedDisplayName(), "CATALOG_ITEM_ABC_DISPLAYNAME");
  // The item was fetched before this text was loaded and still shows it, so names are looked up at
  // each call and not kept. An item that is not a bundle describes its content as itself, "x1".
  Localization::LocalizationManager::SetLocalizationFileData("CATALOG_ITEM_ABC_DISPLAYNAME\tTraining drink");
  EXPECT_EQ(drink->GetContentAsString(), "Training drink x1");
}

} // namespace

/*
 * Checks how granted item instances are merged into one ordered list of ids and amounts, with a
 * table of cases run against a catalog that holds a single bundle.
 */
#include "backend/economy/PlayFabHelper.h"

#include "progression/catalog/CatalogItem.h"
#include "progression/catalog/ItemsCatalog.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Marivel;
using platform::playfab::ItemInstance;

// An instance without uses counts as one in the merged list.
ItemInstance Instance(std::string id, std::string itemClass, std::optional<int> uses = std::nullopt) {
  ItemInstance item;
  item.ItemId = std::move(id);
  item.ItemClass = std::move(itemClass);
  item.UsesIncrementedBy = uses;
  return item;
}

TEST(PlayFabHelper, MergesGrantedInstancesAndBundleCurrencies) {
  CatalogItem bundle;
  bundle.ItemId = "900";
  bundle.ItemClass = "Bundle";
  bundle.Bundle = CatalogItemBundle{{"300"}, {{"HC", 100}}, {}};
  // The catalog is static, and a bundle's currencies can be found only through it. That is why the
  // unlisted bundle 901 adds nothing.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{bundle});

  struct Case {
    const char* name;
    std::vector<ItemInstance> items;
    OrderedItemAmounts expected;
  };
  // In the first case bundle 900 is not listed itself but contributes its 100 HC after the items;
  // 300 counts its 3 uses and 301 counts as 1.
  const Case cases[] = {
      {"bundle with two other items",
       {Instance("900", "Bundle"), Instance("300", "TrainDrink", 3), Instance("301", "Shard")},
       {{"300", 3}, {"301", 1}, {"HC", 100}}},
      {"same id twice is summed", {Instance("300", "TrainDrink"), Instance("300", "TrainDrink", 2)}, {{"300", 3}}},
      {"loot box left out, its drops listed", {Instance("700", "Lootbox"), Instance("301", "Shard")}, {{"301", 1}}},
      {"unknown bundle adds no currencies", {Instance("901", "Bundle"), Instance("301", "Shard")}, {{"301", 1}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlayFabHelper::MergeItemInstances(c.items), c.expected) << c.name;
  }
}

} // namespace

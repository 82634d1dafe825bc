/*
 * Checks the one-line text that describes a bundle's content. Names come from the items catalog
 * and the localization table, so the first test fills both before it builds the bundle.
 */
#include "progression/catalog/BundleInventoryItem.h"

#include "foundation/localization/LocalizationManager.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Testing::Entry;

TEST(BundleInventoryItemTest, ContentCountsItemsThenCurrencies) {
  Localization::LocalizationManager::SetLocalizationFileData("SEVEN\tLemonade\nNINE\tShard\nRESOURCE_TYPE_SC\tCoins");
  ItemsCatalog::SetItems(std::vector<CatalogItem>{Entry("7", "Buff", "{}", "SEVEN"), Entry("9", "Buff", "{}", "NINE")});
  CatalogItem entry = Entry("100", "Bundle");
  entry.Bundle = CatalogItemBundle{{"7", "9", "7"}, {{"SC", 100}}, {}};
  const BundleInventoryItem bundle(entry);
  // The id "7" is listed twice and becomes one part, "x2", at the place where it first appeared. A
  // bundle entry without content gives an empty text.
  EXPECT_EQ(bundle.GetContentAsString(), "Lemonade x2, Shard x1, Coins x100");
  EXPECT_EQ(BundleInventoryItem(Entry("101", "Bundle")).GetContentAsString(), "");
}

TEST(BundleInventoryItemTest, UnknownIdsAndCodesShowAsTheyAre) {
  CatalogItem entry = Entry("100", "Bundle");
  entry.Bundle = CatalogItemBundle{{"55"}, {{"XX", 3}}, {}};
  EXPECT_EQ(BundleInventoryItem(entry).GetContentAsString(), "55 x1, XX x3");
}

} // namespace

/*
 * Checks the drop chances a lootbox derives from its random result tables. Small builders make
 * tables, nodes and boxes; a box holds table ids only, so the tables have to be in ItemsCatalog
 * before chances are asked for. Probabilities are percentages over the combined weight of the
 * box's tables.
 */
#include "progression/catalog/LootboxInventoryItem.h"

#include "progression/catalog/ItemsCatalog.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Marivel;
using Marivel::Testing::Entry;

RandomResultTableListing Table(std::string id, std::vector<ResultTableNode> nodes) {
  RandomResultTableListing table;
  table.TableId = std::move(id);
  table.Nodes = std::move(nodes);
  return table;
}

ResultTableNode Node(std::string id, float weight) { return {std::move(id), ResultTableNodeType::ItemId, weight}; }

LootboxInventoryItem Box(std::vector<std::string> tables) {
  CatalogItem entry = Entry("box", "Lootbox");
  entry.Bundle = CatalogItemBundle{{}, {}, std::move(tables)};
  return LootboxInventoryItem(entry);
}

// Keys the chances by item id, so tests need not depend on list order.
std::map<std::string, float> Chances(const LootboxInventoryItem& box) {
  std::map<std::string, float> chances;
  for (const auto& chance : box.GetItemsDropProbabilities()) {
    chances[chance.ItemId] = chance.Probability;
  }
  return chances;
}

TEST(LootboxInventoryItemTest, TablesCountByTheirTotalWeight) {
  // "small" weighs 100 and "big" 300, so a box with both divides by 400: a is 50 / 400 = 12.5%,
  // and b adds 12.5% and 37.5% from the two tables in one entry. "other" is in no box and must not
  // count.
  ItemsCatalog::AddRandomResultTable({Table("small", {Node("a", 50), Node("b", 50)}),
                                      Table("big", {Node("b", 150), Node("c", 150)}), Table("other", {Node("z", 1)})});
  // Listed out of arrival order; the tables are still taken in arrival order.
  const LootboxInventoryItem box = Box({"big", "small"});
  const auto list = box.GetItemsDropProbabilities();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].ItemId, "a");
  const auto chances = Chances(box);
  EXPECT_FLOAT_EQ(chances.at("a"), 12.5f);
  EXPECT_FLOAT_EQ(chances.at("b"), 12.5f + 37.5f);
  EXPECT_FLOAT_EQ(chances.at("c"), 37.5f);
  // A second box over a shared table sees the same values.
  EXPECT_FLOAT_EQ(Chances(Box({"small"})).at("a"), 50.0f);
  EXPECT_FLOAT_EQ(Chances(Box({"small", "big"})).at("a"), 12.5f);
}

TEST(LootboxInventoryItemTest, EmptyAndWeightlessTables) {
  ItemsCatalog::AddRandomResultTable({Table("none", {}), Table("zero", {Node("q", 0)})});
  EXPECT_TRUE(Box({"none"}).GetItemsDropProbabilities().empty());
  EXPECT_TRUE(Box({}).GetItemsDropProbabilities().empty());
  // The total weight is 0, so there is nothing to divide by: the item stays listed with
  // probability 0, and the empty table adds no entry.
  const auto zero = Box({"zero", "none"}).GetItemsDropProbabilities();
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_EQ(zero[0].Probability, 0.0f);
  EXPECT_EQ(zero[0].ToString(), "ItemId: q, Probability: 0");
}

} // namespace

/*
 * Checks how a drop table is expanded into a weight for each item and then into percentages. The
 * fixture registers small tables in the static ItemsCatalog, where nested nodes are looked up by
 * table id, so tables must be registered before their chances are asked for. The tests then go
 * through nested, broken and weightless tables, compare seeded rolls with the computed chances,
 * and read the JSON form.
 */
#include "progression/drops/RandomResultTableListing.h"

#include "engine/core/Debug.h"
#include "engine/random/SeededRandom.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/serialization/JsonSerializer.h"
#include "progression/catalog/ItemsCatalog.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Marivel;

ResultTableNode ItemNode(std::string id, float weight) { return {std::move(id), ResultTableNodeType::ItemId, weight}; }
ResultTableNode TableNode(std::string id, float weight) {
  return {std::move(id), ResultTableNodeType::TableId, weight};
}

RandomResultTableListing Table(std::string id, std::vector<ResultTableNode> nodes) {
  RandomResultTableListing table;
  table.CatalogVersion = "Items";
  table.TableId = std::move(id);
  table.Nodes = std::move(nodes);
  return table;
}

// Copies the weights into a sorted map, so a comparison checks items and values but not their
// order.
std::map<std::string, float> AsMap(const DropWeights& weights) {
  return std::map<std::string, float>(weights.begin(), weights.end());
}

class RandomResultTableListingTest : public testing::Test {
protected:
  // The weights are small so that the shares can be worked out by hand: xy totals 4, zxy totals
  // 100 and aab totals 8, with item a listed twice.
  void SetUp() override {
    ItemsCatalog::AddRandomResultTable({Table("xy", {ItemNode("x", 1), ItemNode("y", 3)}),
                                        Table("zxy", {ItemNode("z", 50), TableNode("xy", 50)}),
                                        Table("aab", {ItemNode("a", 2), ItemNode("a", 2), ItemNode("b", 4)})});
  }
  // The lookup result is dereferenced unchecked, so the id must be one that has been registered.
  static const RandomResultTableListing& Get(const std::string& id) { return *ItemsCatalog::GetRandomResultTable(id); }
};

TEST_F(RandomResultTableListingTest, PercentagesOfFlatNestedAndRepeatedNodes) {
  // Of a total of 4, x has 1 and y has 3, which makes 25 and 75 percent.
  EXPECT_EQ(AsMap(Get("xy").GetDropProbabilitiesInPercentage()), (std::map<std::string, float>{{"x", 25}, {"y", 75}}));
  // A nested table shares its node's weight, whatever its own total.
  EXPECT_EQ(AsMap(Get("zxy").GetDropProbabilitiesInPercentage()),
            (std::map<std::string, float>{{"z", 50}, {"x", 12.5f}, {"y", 37.5f}}));
  EXPECT_FLOAT_EQ(Get("zxy").GetGeneralTableWeight(), 100.0f);
  // Weights of a repeated item are added up: a has 2 + 2 = 4 of 8, the same as b.
  EXPECT_EQ(AsMap(Get("aab").GetDropProbabilitiesInPercentage()), (std::map<std::string, float>{{"a", 50}, {"b", 50}}));
  // Items keep the order they first appeared in.
  const DropWeights& nested = Get("zxy").GetDropProbabilitiesInPercentage();
  EXPECT_EQ(nested.begin()->first, "z");
}

TEST_F(RandomResultTableListingTest, MissingCyclicAndWeightlessNestedTablesAreLeftOut) {
  ItemsCatalog::AddRandomResultTable(
      {Table("loopA", {ItemNode("a", 1), TableNode("loopB", 1)}),
       Table("loopB", {ItemNode("b", 1), TableNode("loopA", 1)}), Table("empty", {}),
       Table("broken", {ItemNode("c", 1), TableNode("nowhere", 5), TableNode("empty", 5)})});
  // The capture must exist before the chances are asked for, because the errors are logged while
  // the tables are expanded.
  engine::LogCapture log;
  // loopA: a 1, then loopB's expansion (b 1, the way back to loopA left out) takes the node's 1.
  EXPECT_EQ(AsMap(Get("loopA").GetDropProbabilitiesInPercentage()),
            (std::map<std::string, float>{{"a", 50}, {"b", 50}}));
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "Table loopB leads back to table loopA"));
  // A node that cannot be expanded loses its weight too: the two nodes of weight 5 vanish, leaving
  // c with 1 of 1 and not 1 of 11.
  EXPECT_EQ(AsMap(Get("broken").GetDropProbabilitiesInPercentage()), (std::map<std::string, float>{{"c", 100}}));
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "names the missing table nowhere"));
  EXPECT_TRUE(Marivel::Testing::HasLogLine(log, engine::LogLevel::Error, "Table empty nested in broken has no weight"));
  EXPECT_TRUE(Get("empty").GetDropProbabilitiesInPercentage().Empty());
  EXPECT_EQ(Get("empty").GetGeneralTableWeight(), 0.0f);
}

TEST_F(RandomResultTableListingTest, AllZeroWeightsGiveZeroPercentNotNaN) {
  // With a total of 0 each share would be 0 / 0, so the items must stay in the result with an
  // explicit zero.
  ItemsCatalog::AddRandomResultTable({Table("zero", {ItemNode("q", 0), ItemNode("r", 0)})});
  EXPECT_EQ(AsMap(Get("zero").GetDropProbabilitiesInPercentage()), (std::map<std::string, float>{{"q", 0}, {"r", 0}}));
}

// The backend rolls by the same weights the client shows: a seeded weighted pick over the
// expanded map lands on each item about as often as its percentage says, and repeats exactly.
TEST_F(RandomResultTableListingTest, SeededWeightedRollsFollowTheShownChances) {
  // The raw weights are enough for the roll, since a weighted pick depends only on their
  // proportions.
  const DropWeights weights = Get("zxy").GetDropProbabilities();
  const auto weightOf = [](const DropWeights::Entry& entry) { return entry.second; };
  const auto roll = [&](std::uint64_t seed, int count) {
    // Each call builds its own generator, so the picks depend on nothing but the seed and the
    // count.
    engine::SeededRandom generator(seed);
    std::vector<std::string> picks;
    for (int i = 0; i < count; ++i) {
      picks.push_back(Common::Extensions::CollectionExtensions::Random(weights, weightOf, generator).first);
    }
    return picks;
  };
  const auto picks = roll(42, 20000);
  std::map<std::string, int> counts;
  for (const auto& pick : picks) {
    ++counts[pick];
  }
  for (const auto& [item, percent] : Get("zxy").GetDropProbabilitiesInPercentage()) {
    // With 20000 picks the standard deviation of a 50 percent share is about 0.35 points, so 1.5
    // leaves ample room. An item that was never picked is counted as 0 and fails.
    EXPECT_NEAR(100.0 * counts[item] / 20000.0, percent, 1.5) << item;
  }
  // Two separate runs from one seed must give the same 50 picks in the same order.
  EXPECT_EQ(roll(7, 50), roll(7, 50));
}

// The node type may be written as a name or as a number: the second node gives 1, which reads as
// TableId.
TEST(RandomResultTableListingJsonTest, ReadsTheBackendFormAndPrints) {
  const auto tables = Common::Serialization::JsonSerializer::Deserialize<std::vector<RandomResultTableListing>>(
      R"([{"CatalogVersion":"Items","TableId":"T","Nodes":[{"ResultItem":"5","ResultItemType":"ItemId","Weight":2.5},
          {"ResultItem":"U","ResultItemType":1,"Weight":1}]}])");
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].Nodes[1].ResultItemType, ResultTableNodeType::TableId);
  EXPECT_EQ(tables[0].ToString(), "CatalogVersion: Items, TableId: T, Nodes: ResultItem: 5, ResultItemType: ItemId, "
                                  "Weight: 2.5 ResultItem: U, ResultItemType: TableId, Weight: 1");
}

} // namespace

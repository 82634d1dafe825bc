/*
 * Checks how an owner level is turned into a random song id: the first row whose range holds the
 * level supplies the songs. Small tables made here cover the ranges and the load check, and the
 * last test applies the same lookup to the shipped data.
 */
#include "foundation/tables/MultiplayerLevelsTable.h"

#include "engine/core/Debug.h"
#include "foundation/tables/TDB.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace Marivel::Data::TableDatabase::Records;
using namespace Marivel::Data::TableDatabase::Tables;

namespace {

std::shared_ptr<const MultiplayerLevelRecord> Row(int id, int min, int max, std::vector<int> levels) {
  auto row = std::make_shared<MultiplayerLevelRecord>();
  row->id = id;
  row->minOwnerLevel = min;
  row->maxOwnerLevel = max;
  row->levelIds = std::move(levels);
  return row;
}

} // namespace

TEST(MultiplayerLevelsTable, TheFirstRowHoldingTheOwnerLevelGivesTheSong) {
  // Rows 0 and 1 overlap on levels 5 to 9: the first wins there; row 2 has no songs.
  const MultiplayerLevelsTable table({Row(0, 1, 9, {10, 11}), Row(1, 5, 20, {30}), Row(2, 21, 25, {})});
  struct Case {
    int ownerLevel;
    std::set<int> expected;
  };
  // Both ends of a range belong to it: 9 still falls in row 0, and 20 in row 1. Level 23 finds row
  // 2 but no song there and gives 0, while 0 and 26 match no row and give -1.
  for (const Case& c : {Case{1, {10, 11}}, Case{9, {10, 11}}, Case{10, {30}}, Case{20, {30}}, Case{23, {0}},
                        Case{0, {-1}}, Case{26, {-1}}}) {
    std::set<int> drawn;
    // Repeated draws collect every id that can come up. If two songs are equally likely, missing
    // one in 200 draws is practically impossible.
    for (int i = 0; i < 200; ++i) {
      drawn.insert(table.GetRandomLevelId(c.ownerLevel));
    }
    EXPECT_EQ(drawn, c.expected) << "owner level " << c.ownerLevel;
  }
}

TEST(MultiplayerLevelsTable, AnEmptyRangeIsReportedWhenTheTableLoads) {
  engine::LogCapture log;
  // Row 7 starts at 12 and ends at 10, so no level fits it; row 0 is valid and must add no error.
  MultiplayerLevelsTable({Row(0, 1, 9, {1}), Row(7, 12, 10, {2})}).Validate("Tables/MultiplayerLevelsTable");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error,
                   "Table 'Tables/MultiplayerLevelsTable': row 7 has owner levels 12 to 10 and can never be chosen"));
}

// Every owner level from the first on finds songs in the shipped table.
TEST(MultiplayerLevelsTable, TheShippedTableOffersSongsAtEveryOwnerLevel) {
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTableDirectly<MultiplayerLevelsTable>();
  ASSERT_NE(table, nullptr);
  for (int level : {1, 8, 9, 10, 14, 15, 20, 99, INT_MAX}) {
    EXPECT_GT(table->GetRandomLevelId(level), -1) << "owner level " << level;
  }
  // A matching row without songs would return 0 and still pass the check above, so the lists are
  // checked directly.
  for (const auto& row : table->Records()) {
    EXPECT_FALSE(row->LevelIds().empty()) << "row " << row->Id();
  }
}

/*
 * Checks that unlock rows are found by game mode, that row order settles duplicates, and that a
 * mode without a row gives null.
 */
#include "foundation/tables/ModeUnlockTable.h"

#include <gtest/gtest.h>

using namespace Marivel;
using namespace Marivel::Data::TableDatabase::Records;
using namespace Marivel::Data::TableDatabase::Tables;

TEST(ModeUnlockTable, FindsTheFirstRowOfAModeAndNothingForAModeWithout) {
  // The id is left unset because the lookup under test goes by mode.
  auto row = [](GameMode mode, int level) {
    auto r = std::make_shared<ModeUnlockRecord>();
    r->mode = mode;
    r->requiredLevel = level;
    return std::shared_ptr<const ModeUnlockRecord>(r);
  };
  const ModeUnlockTable table({row(GameMode::DanceValley, 5), row(GameMode::DanceValley, 9), row(GameMode::Story, 1)});
  EXPECT_EQ(table.GetRecord(GameMode::DanceValley)->RequiredLevel(), 5);
  EXPECT_EQ(table.GetRecord(GameMode::Story)->RequiredLevel(), 1);
  EXPECT_EQ(table.GetRecord(GameMode::Multiplayer), nullptr);
}

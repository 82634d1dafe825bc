/*
 * Checks that rewards with the same id and source are merged into one entry with their amounts
 * added up.
 */
#include "battle/helpers/GenericCollectionExtensions.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Assets::InternalAssets::Scripts::Common::Extensions::GenericCollectionExtensions;

TEST(GenericCollectionExtensionsTest, MergesByIdAndSource) {
  const std::vector<GameLevelReward> rewards{{"X", 1, ResourceSource::Story},
                                             {"X", 2, ResourceSource::Market},
                                             {"X", 3, ResourceSource::Market},
                                             {"Y", 4, ResourceSource::Story},
                                             {"X", 5, ResourceSource::Story}};
  const auto merged = GenericCollectionExtensions::ShrinkGameLevelRewards(rewards);
  ASSERT_EQ(merged.size(), 3u);
  // X from Story is 1 + 5 = 6 and X from Market is 2 + 3 = 5; the groups keep the order in which
  // they first appear.
  EXPECT_EQ(merged[0].ToString(), "Id: X, Amount: 6 (from Story)");
  EXPECT_EQ(merged[1].ToString(), "Id: X, Amount: 5 (from Market)");
  EXPECT_EQ(merged[2].ToString(), "Id: Y, Amount: 4 (from Story)");
  // The input list keeps its own amounts.
  EXPECT_EQ(rewards[0].Amount, 1);
  EXPECT_EQ(rewards[1].Amount, 2);
}

} // namespace
} // namespace Marivel

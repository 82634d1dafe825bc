/*
 * Checks a pool with a fixed limit, which answers null when its items are out and can serve again
 * after one is put back.
 */
#include "foundation/pool/NonExpandableItemPool.h"

#include "tests/foundation/pool/PooledMarker.h"

#include <gtest/gtest.h>

using Common::Pool::NonExpandableItemPool;
using PoolTests::MakeMarker;
using PoolTests::PooledMarker;

namespace {

TEST(NonExpandableItemPool, NeverMakesMoreThanItsMaximumAndAnswersNullWhenExhausted) {
  // Asks for 5 items with a maximum of 3, so the start amount is cut to 3.
  NonExpandableItemPool<PooledMarker> pool(MakeMarker, 5, 3);
  EXPECT_EQ(pool.Size(), 3);
  EXPECT_EQ(pool.InitializedItemsCount(), 3);

  PooledMarker* first = pool.GetItem();
  pool.GetItem();
  pool.GetItem();
  EXPECT_EQ(pool.GetItem(), nullptr);
  EXPECT_EQ(pool.InitializedItemsCount(), 3);

  pool.PutBack(first);
  EXPECT_EQ(pool.GetItem(), first);
}

} // namespace

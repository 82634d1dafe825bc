/*
 * Checks a pool that creates items ahead of time and makes one more when its queue is empty. Items
 * leave switched on and come back switched off, in first in, first out order. Size counts the
 * items waiting in the queue, while InitializedItemsCount counts those created since the start or
 * the last Reset, so handing out an item changes just the first.
 */
#include "foundation/pool/ExpandableItemPool.h"

#include "tests/foundation/pool/PooledMarker.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

using Common::Pool::ExpandableItemPool;
using PoolTests::MakeMarker;
using PoolTests::PooledMarker;

namespace {

TEST(ExpandableItemPool, MakesItemsUpFrontSwitchedOffAndGrowsByOneWhenEmpty) {
  ExpandableItemPool<PooledMarker> pool(MakeMarker, 10);
  EXPECT_EQ(pool.Size(), 10);
  EXPECT_EQ(pool.InitializedItemsCount(), 10);

  std::set<PooledMarker*> handedOut;
  for (int i = 0; i < 11; ++i) {
    PooledMarker* item = pool.GetItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->gameObject()->ActiveSelf());
    EXPECT_EQ(item->initCount, 1);
    handedOut.insert(item);
  }
  // A set drops repeats, so 11 entries prove that no item was handed out twice: ten made up front
  // and one on demand.
  EXPECT_EQ(handedOut.size(), 11u);
  EXPECT_EQ(pool.Size(), 0);
  EXPECT_EQ(pool.InitializedItemsCount(), 11);
}

TEST(ExpandableItemPool, HandsItemsBackInTheOrderTheyWerePutBackAndSwitchesThemOff) {
  ExpandableItemPool<PooledMarker> pool(MakeMarker, 0);
  PooledMarker* first = pool.GetItem();
  PooledMarker* second = pool.GetItem();
  ASSERT_NE(first, second);

  // Put back in the reverse of the order they were taken, so a last in, first out pool would fail
  // the checks below.
  pool.PutBack(second);
  pool.PutBack(first);
  EXPECT_FALSE(second->gameObject()->ActiveSelf());
  EXPECT_FALSE(first->gameObject()->ActiveSelf());
  EXPECT_EQ(pool.Size(), 2);

  EXPECT_EQ(pool.GetItem(), second);
  EXPECT_EQ(pool.GetItem(), first);
  EXPECT_EQ(pool.InitializedItemsCount(), 2);
}

TEST(ExpandableItemPool, GetItemWithAPosePlacesTheItemBeforeItIsSwitchedOn) {
  ExpandableItemPool<PooledMarker> pool(MakeMarker, 1);
  const engine::Vector3 where{3.0f, -2.0f, 0.0f};
  const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);

  PooledMarker* item = pool.GetItem(where, turn);
  ASSERT_NE(item, nullptr);
  // The marker notes its position at the moment it is enabled; placing it after switching it on
  // would record the old one.
  EXPECT_EQ(item->positionWhenEnabled, where);
  EXPECT_LT(engine::Quaternion::Angle(item->transform()->Rotation(), turn), 0.1f);
}

TEST(ExpandableItemPool, ResetForgetsTheQueueButLeavesTheItemsAlone) {
  ExpandableItemPool<PooledMarker> pool(MakeMarker, 2);
  PooledMarker* handedOut = pool.GetItem();
  // One item is queued and one is out. Neither count includes them afterwards, and the one in use
  // stays active.
  pool.Reset();
  EXPECT_EQ(pool.Size(), 0);
  EXPECT_EQ(pool.InitializedItemsCount(), 0);
  EXPECT_TRUE(handedOut->gameObject()->ActiveSelf());

  PooledMarker* fresh = pool.GetItem();
  EXPECT_NE(fresh, handedOut);
  EXPECT_EQ(pool.InitializedItemsCount(), 1);
}

TEST(ExpandableItemPool, ACreatorThatFailsMakesNoItemAndGetItemAnswersNull) {
  engine::LogCapture log;
  ExpandableItemPool<PooledMarker> nothing([]() -> PooledMarker* { return nullptr; }, 2);
  // Starts with no items, so the creator first throws inside GetItem, where the pool turns the
  // exception into a log entry and null.
  ExpandableItemPool<PooledMarker> throwing([]() -> PooledMarker* { throw std::runtime_error("no template"); }, 0);

  EXPECT_EQ(nothing.Size(), 0);
  EXPECT_EQ(nothing.GetItem(), nullptr);
  EXPECT_EQ(nothing.InitializedItemsCount(), 0);
  EXPECT_EQ(throwing.GetItem(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception in pool item creator: no template"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Pool] Could not create an item of PoolTests::PooledMarker"));
}

TEST(ExpandableItemPool, AQueuedItemDestroyedElsewhereIsNeverHandedOut) {
  ExpandableItemPool<PooledMarker> pool(MakeMarker, 2);
  PooledMarker* doomed = pool.GetItem();
  PooledMarker* kept = pool.GetItem();
  pool.PutBack(doomed);
  pool.PutBack(kept);
  // Destroys the item at the front of the queue, so the next GetItem has to pass over it to reach
  // the second.
  engine::Object::DestroyImmediate(doomed->gameObject());

  EXPECT_EQ(pool.GetItem(), kept);
  PooledMarker* fresh = pool.GetItem();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->initCount, 1);
  // The destroyed item still counts as created: two at the start and one replacement make 3.
  EXPECT_EQ(pool.InitializedItemsCount(), 3);
}

} // namespace

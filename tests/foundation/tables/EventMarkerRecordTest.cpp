/*
 * Checks the search for marker data by the pair of family and event type, with null when no entry
 * has both.
 */
#include "foundation/tables/EventMarkerRecord.h"

#include <gtest/gtest.h>

using namespace Marivel;
using namespace Marivel::Data::TableDatabase::Records;

TEST(EventMarkerRecord, GetMarkerDataNeedsBothTheFamilyAndTheEventType) {
  EventMarkerRecord record;
  // The order matters: matching on Tap alone would stop at "reflect-tap", and on Waterfall alone
  // at "waterfall-hold".
  record.markersData = {{EventTypes::Tap, QTEType::Reflect, "reflect-tap"},
                        {EventTypes::Hold, QTEType::Waterfall, "waterfall-hold"},
                        {EventTypes::Tap, QTEType::Waterfall, "waterfall-tap"}};
  ASSERT_NE(record.GetMarkerData(QTEType::Waterfall, EventTypes::Tap), nullptr);
  EXPECT_EQ(record.GetMarkerData(QTEType::Waterfall, EventTypes::Tap)->Icon(), "waterfall-tap");
  EXPECT_EQ(record.GetMarkerData(QTEType::Reflect, EventTypes::Hold), nullptr);
  EXPECT_EQ(record.GetMarkerData(QTEType::Bubble, EventTypes::Tap), nullptr);
}

/*
 * Checks how a dock and an offset become an anchored position, with x and y decided separately.
 */
#include "foundation/tables/DockingHelper.h"

#include <gtest/gtest.h>

using Marivel::Data::Docking;
using Marivel::Data::DockingHelper;

TEST(DockingHelper, AZeroOffsetComponentMovesTheDefaultDistanceAwayFromTheDock) {
  struct Case {
    Docking docking;
    engine::Vector2 offset;
    engine::Vector2 expected;
  };
  // Right with (0, 7) gives (-20, 7): the zero x is replaced by the default 20 inwards, while the
  // 7 is kept. Center has no default distance, so its zeros stay zero.
  const Case cases[] = {
      {Docking::Center, {0.0f, 0.0f}, {0.0f, 0.0f}},         {Docking::Center, {15.0f, 0.0f}, {15.0f, 0.0f}},
      {Docking::Right, {0.0f, 7.0f}, {-20.0f, 7.0f}},        {Docking::TopLeft, {0.0f, 0.0f}, {20.0f, -20.0f}},
      {Docking::BottomRight, {-3.0f, 0.0f}, {-3.0f, 20.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Common::EnumName(c.docking));
    const engine::Vector2 position = DockingHelper::AnchoredPosition(c.docking, c.offset);
    EXPECT_EQ(position.x, c.expected.x);
    EXPECT_EQ(position.y, c.expected.y);
  }
  EXPECT_EQ(DockingHelper::DefaultDockingInfo().size(), 9u);
  EXPECT_EQ(DockingHelper::DefaultDockingInfo().at(Docking::Top).pivot.x, 0.5f);
}

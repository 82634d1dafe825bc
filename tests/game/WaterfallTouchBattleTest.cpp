// The shipped Waterfall level 101 danced by touch through the real HUD (see SlotTouchDance.h).

#include "tests/game/support/SlotTouchDance.h"

namespace Marivel {
namespace {

using Testing::SlotPlan;
using Testing::SlotTouch;

class WaterfallTouchBattleTest : public Testing::SlotTouchDance {
protected:
  // Ratios stay clear of the rating windows' edges.
  const std::map<EventTypes, std::vector<SlotPlan>>& Plans() const override {
    static const std::map<EventTypes, std::vector<SlotPlan>> plans = {
        {EventTypes::Tap,
         {{SlotTouch::OnTime, 0.95f},
          {SlotTouch::Early, 0.42f},
          {SlotTouch::Late, 0.68f, true},
          {SlotTouch::OnTime, 0.88f},
          {SlotTouch::None, 0.0f},
          {SlotTouch::Late, 0.9f, true},
          {SlotTouch::Early, 0.2f},
          {SlotTouch::OnTime, 0.97f}}},
        {EventTypes::Hold, {{SlotTouch::Hold, 0.93f}, {SlotTouch::HoldReleasedEarly, 0.9f}, {SlotTouch::Hold, 0.7f}}},
        {EventTypes::Swipe, {{SlotTouch::Swipe, 0.94f}, {SlotTouch::Swipe, 0.66f}}},
        {EventTypes::Double, {{SlotTouch::TwoFingers, 0.9f}}},
    };
    return plans;
  }
  std::vector<SlotTouch> ExpectedKinds() const override {
    return {SlotTouch::Early, SlotTouch::OnTime, SlotTouch::Late,
            SlotTouch::None,  SlotTouch::Hold,   SlotTouch::HoldReleasedEarly,
            SlotTouch::Swipe};
  }
};

TEST_F(WaterfallTouchBattleTest, ALevelDancedByTouchIsRatedAsItsPressTimesImply) {
  StartLevel(QTEType::Waterfall, 101, "Level_23.json");
  if (HasFatalFailure()) {
    return;
  }
  ASSERT_EQ(battle->GetEventsDispatcher()->Events().size(), 41u);
  // Three kinds pooled ten each (the levels have no Waterfall doubles but the pool is made).
  DanceTheLevel(39, 40);
}

} // namespace
} // namespace Marivel

// The shipped Reflect level 4 danced by touch through the real HUD (see SlotTouchDance.h),
// two-life markers hit again on their second pass.

#include "tests/game/support/SlotTouchDance.h"

namespace Marivel {
namespace {

using Testing::SlotPlan;
using Testing::SlotTouch;

class ReflectTouchBattleTest : public Testing::SlotTouchDance {
protected:
  const std::map<EventTypes, std::vector<SlotPlan>>& Plans() const override {
    static const std::map<EventTypes, std::vector<SlotPlan>> plans = {
        {EventTypes::Tap,
         {{SlotTouch::OnTime, 0.95f},
          {SlotTouch::Early, 0.42f},
          {SlotTouch::Late, 0.68f, true},
          {SlotTouch::OnTime, 0.88f},
          {SlotTouch::None, 0.0f},
          {SlotTouch::Late, 0.9f, true},
          {SlotTouch::Early, 0.2f}}},
        {EventTypes::Hold, {{SlotTouch::Hold, 0.93f}, {SlotTouch::HoldReleasedEarly, 0.9f}, {SlotTouch::Hold, 0.7f}}},
        {EventTypes::Double, {{SlotTouch::TwoFingers, 0.9f}, {SlotTouch::TwoFingers, 0.65f}}},
    };
    return plans;
  }
  std::vector<SlotTouch> ExpectedKinds() const override {
    return {SlotTouch::Early,      SlotTouch::OnTime,    SlotTouch::Late,
            SlotTouch::None,       SlotTouch::Hold,      SlotTouch::HoldReleasedEarly,
            SlotTouch::TwoFingers, SlotTouch::SecondPass};
  }
};

TEST_F(ReflectTouchBattleTest, ALevelDancedByTouchIsRatedAsItsPressTimesImply) {
  StartLevel(QTEType::Reflect, 4, "Level_4.json");
  if (HasFatalFailure()) {
    return;
  }
  ASSERT_EQ(battle->GetEventsDispatcher()->Events().size(), 37u);
  // Three kinds pooled ten each: there is no Reflect swipe.
  DanceTheLevel(35, 30);
}

} // namespace
} // namespace Marivel

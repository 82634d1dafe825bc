/*
 * Tests hiding scroll items that lie outside the viewport once scrolling has paused. The fixture
 * places three items at known heights and wires the optimizer while the viewport is inactive. A
 * test then raises the scroll event by hand and steps time, because culling waits for a short
 * quiet period after the last event. Hiding works on an item's listed components and objects, not
 * on the item's own object. A last test checks the rectangle conversion alone.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/widgets/OptimizedScrollItem.h"
#include "foundation/widgets/ScrollRectItemsOptimizer.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using engine::HeadlessDriver;
using Marivel::OptimizedScrollItem;
using Scripts::UI::Components::ScrollRectItemsOptimizer;

struct Item {
  OptimizedScrollItem* item = nullptr;
  engine::Image* image = nullptr;
  engine::GameObject* effect = nullptr;
  // True when both kinds of part are on, the listed component and the listed scene object.
  bool Shown() const { return image->IsEnabled() && effect->ActiveSelf(); }
};

class ScrollRectItemsOptimizerTest : public testing::Test {
protected:
  void SetUp() override {
    uitest::UiScene ui = uitest::MakeCameraCanvas();
    // The viewport spans y -100..100 in canvas space.
    engine::RectTransform* viewport =
        uitest::AddRect(ui.root->gameObject(), "Viewport", {0.0f, 0.0f}, {200.0f, 200.0f});
    scrollRect = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = uitest::AddRect(viewport->gameObject(), "Content", {0.0f, 0.0f}, {200.0f, 200.0f});
    inView = AddItem(content, 0.0f);
    // Sharing just the edge at y 100 does not count as being in view, so this item is expected to
    // be culled.
    touching = AddItem(content, 150.0f); // spans 100..200: only its edge meets the viewport
    farAway = AddItem(content, 400.0f);
    viewport->gameObject()->SetActive(false);
    optimizer = viewport->gameObject()->AddComponent<ScrollRectItemsOptimizer>();
    optimizer->SetScrollRect(scrollRect);
    optimizer->SetViewport(viewport);
    optimizer->SetContent(content);
    viewport->gameObject()->SetActive(true);
  }
  // The y given is the item's centre: with a height of 100, 400 spans 350 to 450, well above the
  // viewport's top at 100.
  Item AddItem(engine::RectTransform* content, float y) {
    engine::RectTransform* rect = uitest::AddRect(content->gameObject(), "Item", {0.0f, y}, {100.0f, 100.0f});
    Item result;
    result.image = rect->gameObject()->AddComponent<engine::Image>();
    result.effect = engine::GameObject::Create("Effect", rect->gameObject());
    result.item = rect->gameObject()->AddComponent<OptimizedScrollItem>();
    result.item->SetComponents({result.image});
    result.item->SetSceneObjects({result.effect});
    return result;
  }

  engine::ScrollRect* scrollRect = nullptr;
  ScrollRectItemsOptimizer* optimizer = nullptr;
  Item inView;
  Item touching;
  Item farAway;
};

TEST_F(ScrollRectItemsOptimizerTest, CullsOnceTheListHasBeenStill) {
  HeadlessDriver::Frames(30);
  EXPECT_TRUE(farAway.Shown()) << "nothing is culled before the first scroll change";
  for (int frame = 0; frame < 120; ++frame) {
    // The same value is sent every time; the event itself restarts the quiet period, so 120 frames
    // of it hold the culling off.
    scrollRect->OnValueChanged().Invoke({0.0f, 0.5f});
    HeadlessDriver::Frames(1);
  }
  EXPECT_TRUE(farAway.Shown()) << "still scrolling";
  // 0.05 s of quiet is too short; the next step makes it 0.15 s, which is enough.
  HeadlessDriver::Step(0.05f);
  EXPECT_TRUE(farAway.Shown());
  HeadlessDriver::Step(0.1f);
  EXPECT_TRUE(inView.Shown());
  EXPECT_FALSE(touching.Shown());
  EXPECT_FALSE(farAway.Shown());
  EXPECT_TRUE(farAway.item->gameObject()->ActiveSelf()) << "the item keeps its place in the layout";
  // Culled items stay in the list, otherwise they could not be shown again.
  EXPECT_EQ(optimizer->ItemsList().size(), 3u);
}

TEST_F(ScrollRectItemsOptimizerTest, SkipsInactiveItemsAndShowsThemAgainWhenScrolledIn) {
  // The first pass must hide the far item, or its return below would prove nothing.
  scrollRect->OnValueChanged().Invoke({});
  HeadlessDriver::Step(0.2f);
  ASSERT_FALSE(farAway.Shown());
  inView.item->gameObject()->SetActive(false);
  // Centred at 20 the item spans -30 to 70, inside the viewport.
  farAway.item->RectTransform()->SetAnchoredPosition({0.0f, 20.0f});
  scrollRect->OnValueChanged().Invoke({});
  HeadlessDriver::Step(0.2f);
  // The list is gathered anew on this pass and leaves out the item whose object was switched off.
  EXPECT_EQ(optimizer->ItemsList().size(), 2u);
  EXPECT_TRUE(farAway.Shown());
}

TEST(ScrollRectItemsOptimizer, CanvasSpaceRectStartsAtTheBottomLeftCorner) {
  uitest::UiScene ui = uitest::MakeCameraCanvas();
  engine::RectTransform* rect = uitest::AddRect(ui.root->gameObject(), "R", {50.0f, -20.0f}, {100.0f, 40.0f});
  // The centre (50, -20) less half of 100 by 40 gives the corner (0, -40).
  engine::Rect inCanvas = ScrollRectItemsOptimizer::GetCanvasSpaceRect(*rect, *ui.root);
  EXPECT_NEAR(inCanvas.x, 0.0f, 1e-3f);
  EXPECT_NEAR(inCanvas.y, -40.0f, 1e-3f);
  EXPECT_NEAR(inCanvas.width, 100.0f, 1e-3f);
  EXPECT_NEAR(inCanvas.height, 40.0f, 1e-3f);
}

} // namespace

/*
 * Tests fitting an element into its parent, either by changing its size or by changing its scale.
 * One parameterized test builds the same pair of rectangles for each case, sets the method and
 * attribute while the element is inactive, and reads the result after a few frames. A separate
 * test covers an element with no width.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/ParentRelativeScaler.h"

#include <gtest/gtest.h>

namespace {

using Marivel::AdaptationAttribute;
using Marivel::AdaptationMethod;

// One setting pair with the size and x scale it should give; the size cases expect scale 1, the
// scale case an untouched size.
struct Case {
  AdaptationMethod method;
  AdaptationAttribute attribute;
  engine::Vector2 expectedSize;
  float expectedScale;
};

class ParentRelativeScalerTest : public testing::TestWithParam<Case> {};

TEST_P(ParentRelativeScalerTest, FitsA400By100ElementIntoA200By200Parent) {
  const Case& c = GetParam();
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->AddComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 200.0f});
  engine::GameObject* object = engine::GameObject::Create("Element", parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({400.0f, 100.0f});
  object->SetActive(false);
  auto* scaler = object->AddComponent<Marivel::ParentRelativeScaler>();
  scaler->SetAdaptationMethod(c.method);
  scaler->SetAdaptationAttribute(c.attribute);
  object->SetActive(true);
  // Several frames also show that the result holds: a factor of 0.5 applied again on each one
  // would keep shrinking the element.
  engine::HeadlessDriver::Frames(5);
  EXPECT_NEAR(rect->Width(), c.expectedSize.x, 1e-3f);
  EXPECT_NEAR(rect->Height(), c.expectedSize.y, 1e-3f);
  EXPECT_NEAR(object->transform()->LocalScale().x, c.expectedScale, 1e-4f);
  if (c.attribute == AdaptationAttribute::Scale) {
    // Scaling writes x and y and leaves z at 0, not 1.
    EXPECT_EQ(object->transform()->LocalScale().z, 0.0f);
  }
}

// The parent-to-element ratios are 200/400 = 0.5 in width and 200/100 = 2 in height. Both takes
// the smaller, giving 200 by 50. Height with Size changes nothing, as 100 already fits into 200.
// ToBigger takes 2 and gives 800 by 200. Width with Scale keeps the size and sets the scale to
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    Methods, ParentRelativeScalerTest,
    testing::Values(Case{AdaptationMethod::Both, AdaptationAttribute::Size, {200.0f, 50.0f}, 1.0f},
                    Case{AdaptationMethod::Height, AdaptationAttribute::Size, {400.0f, 100.0f}, 1.0f},
                    Case{AdaptationMethod::ToBigger, AdaptationAttribute::Height, {800.0f, 200.0f}, 1.0f},
                    Case{AdaptationMethod::Width, AdaptationAttribute::Scale, {400.0f, 100.0f}, 0.5f}));

TEST(ParentRelativeScaler, AnEmptyElementIsLeftAlone) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->AddComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 200.0f});
  engine::GameObject* object = engine::GameObject::Create("Element", parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // A zero width would make the ratio 200/0, so the element must keep both of its sides.
  rect->SetSizeDelta({0.0f, 100.0f});
  object->AddComponent<Marivel::ParentRelativeScaler>();
  engine::HeadlessDriver::Frames(2);
  EXPECT_EQ(rect->Width(), 0.0f);
  EXPECT_EQ(rect->Height(), 100.0f);
}

} // namespace

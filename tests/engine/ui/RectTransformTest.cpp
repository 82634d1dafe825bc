/*
 * Checks how a rectangle's anchors, pivot, anchored position and size delta combine with the
 * parent's rectangle into a local position and a size. The anchors pick a region of the parent,
 * the size delta is added to that region's size, and the anchored position offsets the pivot from
 * its matching point in the region. Further tests change one of these inputs, or the parent
 * itself, and check which of the others must hold still. Results are read straight after each
 * change, with no tick between.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A 400 x 200 parent with its pivot at the centre.
RectTransform* MakeParent() {
  // Pivot and anchors are left at their defaults; the parent's edges therefore lie at x -200 and
  // 200 and y -100 and 100, which the expected values below build on.
  auto* parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
  parent->SetSizeDelta({400.0f, 200.0f});
  return parent;
}

RectTransform* MakeChild(RectTransform* parent) {
  return GameObject::Create("Child", parent->gameObject())->AddComponent<RectTransform>();
}

} // namespace

TEST(RectTransform, PlacementFollowsAnchorsPivotAndParentRect) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 expectedLocal, expectedSize;
  };
  // In the top-left case the anchor point is (-200, 100), and the offset (5, -5) gives (-195, 95).
  // Stretched with inset, the size is 400 - 20 by 200 - 10. In the right half the region runs from
  // x 0 to 200, and a pivot x of 1 puts the position on its right edge.
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10.0f, 20.0f},
       {50.0f, 40.0f},
       {10.0f, 20.0f},
       {50.0f, 40.0f}},
      {"top-left corner",
       {0.0f, 1.0f},
       {0.0f, 1.0f},
       {0.0f, 1.0f},
       {5.0f, -5.0f},
       {50.0f, 40.0f},
       {-195.0f, 95.0f},
       {50.0f, 40.0f}},
      {"stretched with inset",
       {0.0f, 0.0f},
       {1.0f, 1.0f},
       {0.5f, 0.5f},
       {0.0f, 0.0f},
       {-20.0f, -10.0f},
       {0.0f, 0.0f},
       {380.0f, 190.0f}},
      {"stretched, pivot bottom-left",
       {0.0f, 0.0f},
       {1.0f, 1.0f},
       {0.0f, 0.0f},
       {0.0f, 0.0f},
       {0.0f, 0.0f},
       {-200.0f, -100.0f},
       {400.0f, 200.0f}},
      {"right half",
       {0.5f, 0.0f},
       {1.0f, 1.0f},
       {1.0f, 0.5f},
       {0.0f, 0.0f},
       {0.0f, 0.0f},
       {200.0f, 0.0f},
       {200.0f, 200.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new parent and child for each case keep settings from leaking into the next one.
    RectTransform* child = MakeChild(MakeParent());
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchored);
    ExpectNear(child->LocalPosition().XY(), c.expectedLocal);
    ExpectNear(child->Size(), c.expectedSize);
  }
}

TEST(RectTransform, OffsetsAndSizeKeepThePivotInPlace) {
  RectTransform* child = MakeChild(MakeParent());
  child->SetPivot({0.25f, 0.75f});
  child->SetSizeDelta({100.0f, 80.0f});
  child->SetAnchoredPosition({30.0f, -10.0f});
  // The pivot is a quarter along the width and three quarters up the height, so 25 units lie to
  // its left and 60 below; the other 75 and 20 make up the maximum corner.
  ExpectNear(child->OffsetMin(), {30.0f - 25.0f, -10.0f - 60.0f});
  ExpectNear(child->OffsetMax(), {30.0f + 75.0f, -10.0f + 20.0f});

  Vector3 pivotBefore = child->Position();
  child->SetSize({200.0f, 40.0f});
  ExpectNear(child->Size(), {200.0f, 40.0f});
  // The rectangle grows around the pivot, so only its edges move.
  ExpectNear(child->Position(), pivotBefore);
  ExpectNear(child->AnchoredPosition(), {30.0f, -10.0f});

  // Moving one edge changes the size and shifts the pivot by its share.
  child->SetOffsetMax(child->OffsetMax() + Vector2{40.0f, 0.0f});
  ExpectNear(child->Size(), {240.0f, 40.0f});
  // A quarter of the added 40 units falls to the left of the pivot, which moves x from 30 to 40.
  ExpectNear(child->AnchoredPosition(), {40.0f, -10.0f});
}

TEST(RectTransform, PivotKeepingRectLeavesCornersOnScreenWhileEditorPivotMovesThem) {
  RectTransform* parent = MakeParent();
  // Scale on the parent plus uneven scale and rotation on the child make this strict: a pivot
  // shift worked out without them would move the corners.
  parent->SetLocalScale({2.0f, 2.0f, 1.0f});
  RectTransform* child = MakeChild(parent);
  child->SetSizeDelta({100.0f, 50.0f});
  child->SetLocalScale({0.5f, 3.0f, 1.0f});
  child->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  child->SetAnchoredPosition({12.0f, 7.0f});
  auto before = child->GetWorldCorners();

  child->SetPivotKeepingRect({0.0f, 0.0f});
  auto after = child->GetWorldCorners();
  for (int i = 0; i < 4; ++i) {
    ExpectNear(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
  }

  // The plain setter keeps the anchored position, so the rectangle itself slides to bring its new
  // pivot there.
  child->SetPivot({1.0f, 1.0f});
  EXPECT_GT(Vector3::Distance(child->GetWorldCorners()[0], before[0]), 1.0f);
}

TEST(RectTransform, ParentResizeReplacesChildrenAndRaisesDimensionsChanged) {
  RectTransform* parent = MakeParent();
  RectTransform* child = MakeChild(parent);
  child->StretchToParent();
  RectTransform* corner = MakeChild(parent);
  corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  int childResizes = 0;
  // Added after the child is set up, so the count starts with the parent's resize.
  child->DimensionsChanged().Add([&] { ++childResizes; });

  parent->SetSizeDelta({600.0f, 300.0f});
  ExpectNear(child->Size(), {600.0f, 300.0f});
  // The anchor follows the parent's top-right corner, now half of 600 by half of 300 from the
  // centre.
  ExpectNear(corner->LocalPosition().XY(), {300.0f, 150.0f});
  // One parent change must give one event, not one for each axis.
  EXPECT_EQ(childResizes, 1);

  // Moving the parent is no resize.
  parent->SetAnchoredPosition({50.0f, 50.0f});
  EXPECT_EQ(childResizes, 1);
}

TEST(RectTransform, ChildrenChangedAndReparentingKeepAnchoredPlacement) {
  RectTransform* first = MakeParent();
  RectTransform* second = GameObject::Create("Second")->AddComponent<RectTransform>();
  second->SetSizeDelta({100.0f, 100.0f});
  int changes = 0;
  first->ChildrenChanged().Add([&] { ++changes; });

  RectTransform* child = MakeChild(first);
  EXPECT_EQ(changes, 1);
  child->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  child->SetAnchoredPosition({-10.0f, -10.0f});
  // The parent's top-right corner is (200, 100), less 10 on both axes.
  ExpectNear(child->LocalPosition().XY(), {190.0f, 90.0f});

  // Losing a child counts as a change for the old parent, just as gaining one does.
  child->gameObject()->SetParent(second->gameObject(), WorldPositionStays::No);
  EXPECT_EQ(changes, 2);
  ExpectNear(child->AnchoredPosition(), {-10.0f, -10.0f});
  // The same offset now hangs from the corner (50, 50) of the 100 x 100 parent.
  ExpectNear(child->LocalPosition().XY(), {40.0f, 40.0f});

  // Keeping the world position re-derives the anchored position instead.
  Vector3 world = child->Position();
  child->gameObject()->SetParent(first->gameObject(), WorldPositionStays::Yes);
  ExpectNear(child->Position(), world);
  EXPECT_EQ(changes, 3);
}

TEST(RectTransform, CopyPlacementTakesAnchorsPivotPositionSizeAndScale) {
  RectTransform* parent = MakeParent();
  RectTransform* source = MakeChild(parent);
  source->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
  source->SetPivot({0.0f, 1.0f});
  source->SetSizeDelta({-10.0f, 20.0f});
  source->SetAnchoredPosition({3.0f, 4.0f});
  source->SetLocalScale({1.5f, 1.5f, 1.0f});
  RectTransform* copy = MakeChild(parent);
  copy->CopyPlacementFrom(*source);
  // Both children share a parent, so equal placement must give equal world positions. The source
  // covers the left half, and its size is 200 - 10 by 200 + 20.
  ExpectNear(copy->Position(), source->Position());
  ExpectNear(copy->Size(), source->Size());
  ExpectNear(copy->Pivot(), source->Pivot());
  EXPECT_EQ(copy->LocalScale(), source->LocalScale());
}

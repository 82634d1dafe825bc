/*
 * Lays out small panels with a grid or a column and compares the top-left corner of the children
 * with offsets worked out by hand. The helpers build a panel, fill it with 30 x 30 children and
 * turn a child's pivot-based position into a corner offset, with y negative going down. Some tests
 * let a tick run the layout, others call it directly, so both ways in are covered.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A 600 x 400 panel (pivot top-left, so local positions read like layout offsets).
RectTransform* MakePanel() {
  auto* panel = GameObject::Create("Panel")->AddComponent<RectTransform>();
  panel->SetPivot({0.0f, 1.0f});
  panel->SetSizeDelta({600.0f, 400.0f});
  return panel;
}

std::vector<RectTransform*> AddChildren(RectTransform* panel, int count) {
  std::vector<RectTransform*> children;
  for (int i = 0; i < count; ++i) {
    children.push_back(uitest::AddRect(panel->gameObject(), "Cell" + std::to_string(i), {0.0f, 0.0f}, {30.0f, 30.0f}));
  }
  return children;
}

// Top-left corner of a child, relative to the panel's top-left corner.
Vector2 TopLeft(const RectTransform* child) {
  // The local position is that of the child's pivot, so the rectangle's left and top edges,
  // measured from the pivot, are added. A 100 x 50 child with a centred pivot at (70, -35) gives
  // (70 - 50, -35 + 25) = (20, -10).
  Rect r = child->GetRect();
  Vector3 local = child->LocalPosition();
  return {local.x + r.x, local.y + r.YMax()};
}

} // namespace

TEST(GridLayoutGroup, FixedColumnsPlaceActiveChildrenRowByRowInTheLayoutPhase) {
  RectTransform* panel = MakePanel();
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100.0f, 50.0f});
  grid->SetSpacing({10.0f, 5.0f});
  grid->SetPadding({20, 0, 10, 0});
  grid->SetConstraint(GridConstraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  std::vector<RectTransform*> cells = AddChildren(panel, 6);
  // An inactive child must not leave a hole: the third child takes the second column.
  cells[1]->gameObject()->SetActive(false);

  Engine::Tick(0.016f);
  // Columns step by 100 + 10 = 110 from the left padding of 20, rows by 50 + 5 = 55 from the top
  // padding of 10. The fourth active child wraps to the second row.
  const Vector2 expected[] = {{20, -10}, {130, -10}, {240, -10}, {20, -65}, {130, -65}};
  const int active[] = {0, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TopLeft(cells[static_cast<std::size_t>(active[i])]), expected[i]);
    EXPECT_EQ(cells[static_cast<std::size_t>(active[i])]->Size(), (Vector2{100.0f, 50.0f}));
  }
}

TEST(GridLayoutGroup, FlexibleGridFitsColumnsToTheWidthAndAlignsTheBlock) {
  RectTransform* panel = MakePanel();
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({180.0f, 100.0f});
  grid->SetSpacing({30.0f, 0.0f});
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  std::vector<RectTransform*> cells = AddChildren(panel, 4);
  grid->ApplyLayout();
  // Three columns take 3 × 180 + 2 × 30 = 600, the whole width, so the block starts at 0.
  EXPECT_EQ(TopLeft(cells[0]), (Vector2{0.0f, 0.0f}));
  // Two cells and two gaps come before the third column: 2 × (180 + 30) = 420.
  EXPECT_EQ(TopLeft(cells[2]), (Vector2{420.0f, 0.0f}));
  // The lone cell of the second row starts at the block's left edge; the alignment centres the
  // block, not each row.
  EXPECT_EQ(TopLeft(cells[3]), (Vector2{0.0f, -100.0f}));

  grid->SetConstraint(GridConstraint::FixedRowCount);
  grid->SetConstraintCount(1);
  grid->SetSpacing({0.0f, 0.0f});
  grid->SetCellSize({100.0f, 100.0f});
  grid->ApplyLayout();
  // Four cells in one row, 400 wide, centred in 600.
  EXPECT_EQ(TopLeft(cells[0]), (Vector2{100.0f, 0.0f}));
  EXPECT_EQ(TopLeft(cells[3]), (Vector2{400.0f, 0.0f}));
}

TEST(VerticalLayoutGroup, StacksChildrenWithSpacingAndStopsWhenDisabled) {
  RectTransform* panel = MakePanel();
  auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(8.0f);
  column->SetPadding({4, 0, 6, 0});
  std::vector<RectTransform*> rows = AddChildren(panel, 3);
  // A taller middle row shows that the column steps by each child's own height: 6 + 30 + 8 = 44,
  // then 44 + 70 + 8 = 122.
  rows[1]->SetSizeDelta({50.0f, 70.0f});
  Engine::Tick(0.016f);
  EXPECT_EQ(TopLeft(rows[0]), (Vector2{4.0f, -6.0f}));
  EXPECT_EQ(TopLeft(rows[1]), (Vector2{4.0f, -44.0f}));
  EXPECT_EQ(TopLeft(rows[2]), (Vector2{4.0f, -122.0f}));

  column->SetEnabled(false);
  rows[0]->SetAnchoredPosition({300.0f, -300.0f});
  // A layout still running in this tick would pull the row back to the column and undo the new
  // position.
  Engine::Tick(0.016f);
  EXPECT_EQ(rows[0]->AnchoredPosition(), (Vector2{300.0f, -300.0f}));
}

/*
 * Checks that a grid's cells are fitted to the width its padding and spacing leave free, with the
 * cell's proportions kept. MakeGrid returns an inactive object, so the constraint and sizes are in
 * place before a test activates it and the fit runs.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/GridLayoutAutoCellSize.h"

#include <gtest/gtest.h>

namespace {

engine::GridLayoutGroup* MakeGrid(engine::GridConstraint constraint, int count) {
  engine::GameObject* object = engine::GameObject::Create("Grid");
  object->SetActive(false);
  object->AddComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 400.0f});
  auto* grid = object->AddComponent<engine::GridLayoutGroup>();
  grid->SetConstraint(constraint);
  grid->SetConstraintCount(count);
  grid->SetCellSize({100.0f, 50.0f});
  grid->SetSpacing({10.0f, 10.0f});
  grid->SetPadding({20, 20, 0, 0});
  object->AddComponent<Marivel::GridLayoutAutoCellSize>();
  return grid;
}

// 600 wide less 40 padding and two gaps of 10 leaves 540, so three columns get 180; the height
// follows the old 100:50 ratio to 90.
TEST(GridLayoutAutoCellSize, FitsFixedColumnsToTheWidth) {
  auto* grid = MakeGrid(engine::GridConstraint::FixedColumnCount, 3);
  grid->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(grid->CellSize().x, 180.0f);
  EXPECT_FLOAT_EQ(grid->CellSize().y, 90.0f);
}

TEST(GridLayoutAutoCellSize, NoActiveChildUnderAFlexibleGridKeepsTheCells) {
  auto* grid = MakeGrid(engine::GridConstraint::FixedRowCount, 2);
  grid->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(grid->CellSize().x, 100.0f);
  // No frame is run: adding the child is enough to refit. One item over two rows makes one column,
  // which takes the full 600 - 40 = 560.
  engine::GameObject::Create("Item", grid->gameObject())->AddComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(grid->CellSize().x, 560.0f);
}

} // namespace

#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places children in cells of one size. Columns and rows: a fixed column count gives the columns
// and enough rows; a fixed row count the reverse; flexible fits as many columns as the width
// allows. Cells fill along the start axis from the start corner; the block of used cells is
// aligned in the padded space by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
  Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vector2 value) { cellSize = value; }
  Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vector2 value) { spacing = value; }
  GridCorner StartCorner() const { return startCorner; }
  void SetStartCorner(GridCorner value) { startCorner = value; }
  GridAxis StartAxis() const { return startAxis; }
  void SetStartAxis(GridAxis value) { startAxis = value; }
  GridConstraint Constraint() const { return constraint; }
  void SetConstraint(GridConstraint value) { constraint = value; }
  int ConstraintCount() const { return constraintCount; }
  // At least 1.
  void SetConstraintCount(int value) { constraintCount = value < 1 ? 1 : value; }

protected:
  void SetLayout(RectTransform& rect, const std::vector<RectTransform*>& children) override;

private:
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
};

} // namespace engine

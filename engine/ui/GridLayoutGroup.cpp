/*
 * Computes a grid of equal cells and puts each child in one. SetLayout works in three stages: it
 * settles how many columns and rows there are, measures the block of cells in use to find its
 * aligned start, then turns each child's index into a column and row. The alignment and the final
 * placement come from the base class's StartOffset and SetChildAlongAxis.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetLayout(RectTransform& rect, const std::vector<RectTransform*>& children) {
  int count = static_cast<int>(children.size());
  if (count == 0) {
    return;
  }
  Vector2 size = rect.Size();
  RectOffset pad = Padding();
  // Rounds up, so a partly filled line still counts: 7 children in 3 columns give (7 + 3 - 1) / 3
  // = 3 rows. The divisor must be positive, which SetConstraintCount and the max(1, ...) below
  // ensure.
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  int cellCountX = 1;
  int cellCountY = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    cellCountX = constraintCount;
    cellCountY = ceilDiv(count, cellCountX);
  } else if (constraint == GridConstraint::FixedRowCount) {
    cellCountY = constraintCount;
    cellCountX = ceilDiv(count, cellCountY);
  } else {
    float stepX = cellSize.x + spacing.x;
    float stepY = cellSize.y + spacing.y;
    // A line of n cells has n - 1 gaps, so one spacing is added to the space before dividing: 320
    // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding error
    // from losing a cell that fits exactly. A step of zero or less cannot be divided by, so it
    // counts as room for all children.
    cellCountX = stepX <= 0.0f
                     ? count
                     : std::max(1, static_cast<int>(std::floor(
                                       (size.x - static_cast<float>(pad.Horizontal()) + spacing.x + 0.001f) / stepX)));
    cellCountY = stepY <= 0.0f
                     ? count
                     : std::max(1, static_cast<int>(std::floor(
                                       (size.y - static_cast<float>(pad.Vertical()) + spacing.y + 0.001f) / stepY)));
  }

  // Relies on the order of GridCorner: the remainder picks left or right, the quotient upper or
  // lower. LowerLeft is 2, so X is 0 and Y is 1.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis = 0;
  int actualX = 0;
  int actualY = 0;
  if (startAxis == GridAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Alignment uses the block actually filled, so 2 children in a 5-column grid are centred as 2
    // columns.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, ceilDiv(count, cellsPerMainAxis));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, ceilDiv(count, cellsPerMainAxis));
  }

  Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                   static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  Vector2 start{StartOffset(RectAxis::Horizontal, size.x - static_cast<float>(pad.Horizontal()), required.x),
                StartOffset(RectAxis::Vertical, size.y - static_cast<float>(pad.Vertical()), required.y)};

  for (int i = 0; i < count; ++i) {
    int x = 0;
    int y = 0;
    if (startAxis == GridAxis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    if (cornerX == 1) {
      // Mirrors within the used block, not the full grid, so the block stays where alignment put
      // it.
      x = actualX - 1 - x;
    }
    if (cornerY == 1) {
      y = actualY - 1 - y;
    }
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, RectAxis::Horizontal, start.x + (cellSize.x + spacing.x) * static_cast<float>(x),
                      cellSize.x);
    SetChildAlongAxis(child, RectAxis::Vertical, start.y + (cellSize.y + spacing.y) * static_cast<float>(y),
                      cellSize.y);
  }
}

} // namespace engine

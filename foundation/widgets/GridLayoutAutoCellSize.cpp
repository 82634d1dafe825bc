/*
 * Takes the cell aspect once on waking, then derives the cell size from the grid's width. Awake
 * subscribes to child changes and runs the first pass, and later changes run it again. OnDestroy
 * ends the subscription, whose callback captures this.
 */
#include "foundation/widgets/GridLayoutAutoCellSize.h"

#include "engine/core/GameObject.h"

namespace Marivel {

void GridLayoutAutoCellSize::Awake() {
  rectTransform = gameObject()->GetComponent<engine::RectTransform>();
  grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  // Read before the first AdaptGridItems, which overwrites the cell size; a zero height keeps the
  // default ratio of 1.
  if (grid && grid->CellSize().y != 0.0f) {
    aspectRatio = grid->CellSize().x / grid->CellSize().y;
  }
  if (rectTransform) {
    childrenListener = rectTransform->ChildrenChanged().Add([this] { AdaptGridItems(); });
  }
  AdaptGridItems();
}

void GridLayoutAutoCellSize::OnDestroy() {
  if (rectTransform) {
    rectTransform->ChildrenChanged().Remove(childrenListener);
  }
}

void GridLayoutAutoCellSize::AdaptGridItems() {
  if (!rectTransform || !grid) {
    return;
  }
  int active = 0;
  for (int i = 0; i < gameObject()->ChildCount(); ++i) {
    if (gameObject()->GetChild(i)->ActiveInHierarchy()) {
      ++active;
    }
  }
  int count = grid->ConstraintCount();
  if (count <= 0) {
    return;
  }
  // Rounds up: 7 active children at a constraint count of 3 need (7 + 2) / 3 = 3 columns.
  int columns = grid->Constraint() == engine::GridConstraint::FixedColumnCount ? count : (active + count - 1) / count;
  if (columns <= 0 || aspectRatio == 0.0f) {
    return;
  }
  engine::RectOffset padding = grid->Padding();
  // A width of 330 with spacing 10, padding 5 on each side and 3 columns gives (330 - 20 - 5 - 5)
  // / 3 = 100.
  float width = (rectTransform->Width() - grid->Spacing().x * static_cast<float>(columns - 1) -
                 static_cast<float>(padding.left) - static_cast<float>(padding.right)) /
                static_cast<float>(columns);
  grid->SetCellSize({width, width / aspectRatio});
}

} // namespace Marivel

#pragma once

#include "engine/math/Vector2.h"

namespace Marivel {

// One placement of a layout group, used from `childCount` children on.
struct LayoutGroupData {
  int childCount = 0;
  engine::Vector2 pivot{};
  engine::Vector2 anchoredPosition{};

  int ChildCount() const { return childCount; }
  engine::Vector2 Pivot() const { return pivot; }
  engine::Vector2 AnchoredPosition() const { return anchoredPosition; }
};

} // namespace Marivel

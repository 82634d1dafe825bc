#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Stacks children one after another along an axis with spacing, each keeping its own size;
// across the axis each child is aligned in the padded space by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
  float Spacing() const { return spacing; }
  void SetSpacing(float value) { spacing = value; }

protected:
  void LayOut(RectTransform& rect, const std::vector<RectTransform*>& children, RectAxis mainAxis);

private:
  float spacing = 0.0f;
};

} // namespace engine

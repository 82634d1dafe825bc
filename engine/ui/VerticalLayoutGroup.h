#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Stacks its active children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
  void SetLayout(RectTransform& rect, const std::vector<RectTransform*>& children) override {
    LayOut(rect, children, RectAxis::Vertical);
  }
};

} // namespace engine

#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Stacks its active children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
  void SetLayout(RectTransform& rect, const std::vector<RectTransform*>& children) override {
    LayOut(rect, children, RectAxis::Horizontal);
  }
};

} // namespace engine

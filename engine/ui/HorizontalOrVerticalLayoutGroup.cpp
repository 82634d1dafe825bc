/*
 * Lays children in a row or column, depending on the main axis the subclass passes. LayOut first
 * adds up the children's lengths and gaps to align the whole run, then walks the children with a
 * running position. Sizes are read from the children and written back unchanged.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::LayOut(RectTransform& rect, const std::vector<RectTransform*>& children,
                                             RectAxis mainAxis) {
  if (children.empty()) {
    return;
  }
  bool horizontal = mainAxis == RectAxis::Horizontal;
  RectAxis crossAxis = horizontal ? RectAxis::Vertical : RectAxis::Horizontal;
  RectOffset pad = Padding();
  Vector2 size = rect.Size();
  float availableMain =
      horizontal ? size.x - static_cast<float>(pad.Horizontal()) : size.y - static_cast<float>(pad.Vertical());
  float availableCross =
      horizontal ? size.y - static_cast<float>(pad.Vertical()) : size.x - static_cast<float>(pad.Horizontal());

  float required = 0.0f;
  for (const RectTransform* child : children) {
    required += horizontal ? child->Width() : child->Height();
  }
  // There is one gap fewer than children: three of 50 with spacing 10 need 170. The early return
  // for an empty list keeps the unsigned size() - 1 from wrapping.
  required += spacing * static_cast<float>(children.size() - 1);

  float position = StartOffset(mainAxis, availableMain, required);
  for (RectTransform* child : children) {
    float length = horizontal ? child->Width() : child->Height();
    float crossLength = horizontal ? child->Height() : child->Width();
    // Each child is aligned across the axis by its own length, so children of different heights
    // can still share a centre line.
    float crossPosition = StartOffset(crossAxis, availableCross, crossLength);
    SetChildAlongAxis(*child, mainAxis, position, length);
    SetChildAlongAxis(*child, crossAxis, crossPosition, crossLength);
    position += length + spacing;
  }
}

} // namespace engine

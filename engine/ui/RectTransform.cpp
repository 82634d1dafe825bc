/*
 * Derives a rectangle's size and local position from its anchors, pivot, anchored position and
 * size delta. Setters change those inputs and then call Recalculate, which stores the results and
 * passes a size change down to child rectangles. Setters for derived values, such as
 * SetLocalPosition and SetSize, work backwards to the inputs, because a derived value written
 * directly would be lost at the next Recalculate.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {
namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
} // namespace

Rect RectTransform::ParentRect() const {
  const auto* parentRect = dynamic_cast<const RectTransform*>(ParentTransform());
  return parentRect != nullptr ? parentRect->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // For a parent 200 wide with its pivot at 0.5, min x is -100; anchors 0 and 1 with an own pivot
  // of 0.25 put the reference at -100 + 200 * 0.25 = -50.
  return parentRect.Min() + Vector2::Scale(parentRect.Size(), Lerp(anchorMin, anchorMax, pivot));
}

Rect RectTransform::GetRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

void RectTransform::Recalculate() {
  Rect parentRect = ParentRect();
  // Anchors 0 to 1 in a parent 300 wide with a size delta of -20 give 300 - 20 = 280.
  Vector2 newSize = Vector2::Scale(parentRect.Size(), anchorMax - anchorMin) + sizeDelta;
  Vector2 reference = AnchorReference(parentRect);
  localPosition = {reference.x + anchoredPosition.x, reference.y + anchoredPosition.y, localPosition.z};
  // Children depend on this rectangle's size and pivot, not its position, so a pure move stops
  // here. SetPivot updates the children itself for that reason.
  if (newSize == size) {
    return;
  }
  // Must be stored before the loop, because the children read it through ParentRect.
  size = newSize;
  GameObject* object = gameObject();
  if (object != nullptr) {
    for (int i = 0; i < object->ChildCount(); ++i) {
      if (auto* child = dynamic_cast<RectTransform*>(object->GetChild(i)->transform())) {
        child->Recalculate();
      }
    }
  }
  // Raised after the children are updated, so listeners see the subtree already resized and nested
  // rectangles signal first.
  dimensionsChanged.Invoke();
}

void RectTransform::Refresh() { Recalculate(); }

void RectTransform::SetAnchorMin(Vector2 value) {
  anchorMin = value;
  Recalculate();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  anchorMax = value;
  Recalculate();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin = min;
  anchorMax = max;
  Recalculate();
}

void RectTransform::SetPivot(Vector2 value) {
  if (value == pivot) {
    return;
  }
  pivot = value;
  Recalculate();
  // Children hang off the rectangle's lower-left corner, which moves with the pivot.
  GameObject* object = gameObject();
  if (object != nullptr) {
    for (int i = 0; i < object->ChildCount(); ++i) {
      if (auto* child = dynamic_cast<RectTransform*>(object->GetChild(i)->transform())) {
        child->Recalculate();
      }
    }
  }
}

void RectTransform::SetPivotKeepingRect(Vector2 value) {
  // The rectangle's corner sits at position − pivot × size (scaled, turned); moving the position
  // by the pivot's change keeps that corner, and so the whole rectangle, in place.
  Vector2 shift = Vector2::Scale(pivot - value, size);
  Vector3 turned = localRotation * Vector3{shift.x * localScale.x, shift.y * localScale.y, 0.0f};
  // Worked out before SetPivot, which changes the local position. Going from pivot 0.5 to 0 at
  // width 100, unscaled and unturned, the shift is 50 and the position moves 50 left, to where the
  // left edge already was.
  Vector3 target = localPosition - turned;
  SetPivot(value);
  SetLocalPosition(target);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredPosition = value;
  Recalculate();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta = value;
  Recalculate();
}

void RectTransform::SetOffsetMin(Vector2 value) {
  Vector2 offset = value - OffsetMin();
  // Moves the lower-left corner and holds the upper-right one. Raising the minimum by 10 with
  // pivot 0.5 takes 10 off the size and adds 5 to the position, so the maximum changes by 5 - 5 =
  // 0.
  sizeDelta -= offset;
  anchoredPosition += Vector2::Scale(offset, Vector2::One() - pivot);
  Recalculate();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Vector2 offset = value - OffsetMax();
  // The mirror case: growth is shared out by the pivot, so the minimum stays.
  sizeDelta += offset;
  anchoredPosition += Vector2::Scale(offset, pivot);
  Recalculate();
}

void RectTransform::SetSize(Vector2 value) {
  // Offsets move by −delta × pivot and +delta × (1 − pivot): the size delta grows by delta and
  // the anchored position (the pivot) stays.
  sizeDelta += value - size;
  Recalculate();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float value) {
  Vector2 parentSize = ParentRect().Size();
  if (axis == RectAxis::Horizontal) {
    // Removes the part the anchors already supply: in a parent 400 wide with anchors 0.25 and
    // 0.75, a width of 250 needs a size delta of 250 - 200 = 50.
    sizeDelta.x = value - parentSize.x * (anchorMax.x - anchorMin.x);
  } else {
    sizeDelta.y = value - parentSize.y * (anchorMax.y - anchorMin.y);
  }
  Recalculate();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = GetRect();
  return {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMax(), 0.0f},
          Vector3{r.XMax(), r.y, 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) {
    corner = TransformPoint(corner);
  }
  return corners;
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  // Testing in local space accounts for rotation and scale, and the depth is then dropped.
  Vector3 local = InverseTransformPoint(world);
  return GetRect().Contains({local.x, local.y});
}

void RectTransform::StretchToParent() {
  anchorMin = Vector2::Zero();
  anchorMax = Vector2::One();
  anchoredPosition = Vector2::Zero();
  sizeDelta = Vector2::Zero();
  Recalculate();
}

void RectTransform::CopyPlacementFrom(const RectTransform& other) {
  anchorMin = other.anchorMin;
  anchorMax = other.anchorMax;
  anchoredPosition = other.anchoredPosition;
  sizeDelta = other.sizeDelta;
  localScale = other.localScale;
  SetPivot(other.pivot);
  // SetPivot returns early when the pivot is unchanged, so this call is needed to apply the other
  // copied values.
  Recalculate();
}

void RectTransform::SetLocalPosition(Vector3 value) {
  Vector2 reference = AnchorReference(ParentRect());
  // Solves Recalculate's position formula for the anchored position. The z is not derived from
  // anchors, so it is stored directly.
  anchoredPosition = Vector2{value.x, value.y} - reference;
  localPosition.z = value.z;
  Recalculate();
}

void RectTransform::TakePoseFrom(const Transform& other) {
  Transform::TakePoseFrom(other);
  if (const auto* otherRect = dynamic_cast<const RectTransform*>(&other)) {
    // Copying the inputs is enough, as the local position then follows from this rectangle's own
    // parent.
    CopyPlacementFrom(*otherRect);
    return;
  }
  // A plain transform becoming a rectangle keeps its place.
  SetLocalPosition(other.LocalPosition());
}

// The anchors now refer to another parent's rectangle, so both position and size may change.
void RectTransform::OnParentChanged() { Recalculate(); }

void RectTransform::OnChildrenChanged() { childrenChanged.Invoke(); }

} // namespace engine

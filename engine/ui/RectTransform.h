#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>

namespace engine {

enum class RectAxis { Horizontal, Vertical };

// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors, pivot,
// anchored position and size delta. The local position is derived from these and the parent's
// rectangle (a parent without a rectangle counts as an empty one at its origin), and is kept in
// step whenever either side changes.
//   anchor reference = parent rect min + parent size × lerp(anchorMin, anchorMax, pivot)
//   local position   = anchor reference + anchored position
//   size             = parent size × (anchorMax − anchorMin) + size delta
class RectTransform : public Transform {
public:
  RectTransform() = default;

  Vector2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vector2 value);
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot; }
  // Sets the pivot as an editor would: the anchored position stays, so the rectangle moves.
  void SetPivot(Vector2 value);
  // Sets the pivot and shifts the position so the rectangle stays where it is on screen.
  void SetPivotKeepingRect(Vector2 value);
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 value);
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value);
  Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot); }
  void SetOffsetMax(Vector2 value);

  // The rectangle in its own local space (origin at the pivot).
  Rect GetRect() const;
  Vector2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  // Resizes around the pivot: the pivot point stays put, the anchors stay.
  void SetSize(Vector2 value);
  void SetWidth(float value) { SetSize({value, size.y}); }
  void SetHeight(float value) { SetSize({size.x, value}); }
  void SetSizeWithCurrentAnchors(RectAxis axis, float value);
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  // True when the world point, taken into the rectangle's plane, lies inside the rectangle.
  bool ContainsWorldPoint(Vector3 world) const;

  // Anchors 0..1 and zero offsets: the rectangle covers its parent.
  void StretchToParent();
  // Takes anchors, pivot, anchored position, size delta and local scale from another rectangle.
  void CopyPlacementFrom(const RectTransform& other);

  // Raised when width or height changes (also when the parent's size moves it).
  Signal<>& DimensionsChanged() { return dimensionsChanged; }
  // Raised when a child is added, removed or reordered.
  Signal<>& ChildrenChanged() { return childrenChanged; }

  void SetLocalPosition(Vector3 value) override;
  void TakePoseFrom(const Transform& other) override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  // Places the rectangle again from its parent's current rectangle.
  void Refresh();

protected:
  void Awake() override { Refresh(); }

private:
  // Parent's rectangle in the parent's local space; empty when the parent has none.
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  void Recalculate();

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 size{100.0f, 100.0f};
  Signal<> dimensionsChanged;
  Signal<> childrenChanged;
};

} // namespace engine

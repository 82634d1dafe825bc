#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

// Places the active child rectangles of its object. Layout runs in the layout phase of every
// frame (after late updates), parents before nested groups, so the positions are right before the
// next frame's updates; ApplyLayout runs it at once. Placed children are anchored to the group's
// top-left corner (their pivot stays), so their size delta is their size. Inactive children take
// no place.
class LayoutGroup : public Component {
public:
  RectOffset Padding() const { return padding; }
  void SetPadding(RectOffset value) { padding = value; }
  TextAnchor ChildAlignment() const { return childAlignment; }
  void SetChildAlignment(TextAnchor value) { childAlignment = value; }

  // Places the children now.
  void ApplyLayout();

  static const std::vector<LayoutGroup*>& AllGroups() { return groups; }
  static void ResetRegistry() { groups.clear(); }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void SetLayout(RectTransform& rect, const std::vector<RectTransform*>& children) = 0;

  // Fraction of the free space before the children along an axis (0 left/top, 1 right/bottom).
  float AlignmentOnAxis(RectAxis axis) const;
  // Offset from the padded start that aligns content of `required` size in the free space.
  float StartOffset(RectAxis axis, float available, float required) const;
  // Puts the child `position` from the group's left (or top) edge, `size` long along the axis.
  static void SetChildAlongAxis(RectTransform& child, RectAxis axis, float position, float size);

private:
  friend class UISystem;

  RectOffset padding{};
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> activeChildren;

  static inline std::vector<LayoutGroup*> groups{};
};

} // namespace engine

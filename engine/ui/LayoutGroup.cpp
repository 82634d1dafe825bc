/*
 * Gathers the active child rectangles of an object and hands them to the subclass's SetLayout,
 * which uses the helpers here to align and place them. Enabled groups are kept in a static
 * registry that OnEnable and OnDisable maintain.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine {

void LayoutGroup::ApplyLayout() {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (rect == nullptr) {
    return;
  }
  // Reused between frames so a steady layout allocates nothing.
  activeChildren.clear();
  GameObject* object = gameObject();
  for (int i = 0; i < object->ChildCount(); ++i) {
    GameObject* child = object->GetChild(i);
    if (!child->ActiveInHierarchy()) {
      continue;
    }
    // Children with a plain transform have no rectangle to place and are skipped.
    if (auto* childRect = dynamic_cast<RectTransform*>(child->transform())) {
      activeChildren.push_back(childRect);
    }
  }
  SetLayout(*rect, activeChildren);
}

float LayoutGroup::AlignmentOnAxis(RectAxis axis) const {
  int value = static_cast<int>(childAlignment);
  // Reads the anchor as a cell of a 3 by 3 table, row by row: value 5 is column 2 and row 1,
  // giving 1.0 across and 0.5 down.
  return axis == RectAxis::Horizontal ? static_cast<float>(value % 3) * 0.5f : static_cast<float>(value / 3) * 0.5f;
}

float LayoutGroup::StartOffset(RectAxis axis, float available, float required) const {
  float start = axis == RectAxis::Horizontal ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
  // With left padding 10, 300 available, 100 required and an alignment of 0.5, the start is 10 +
  // 200 * 0.5 = 110. Content larger than the space makes the difference negative, so centred
  // content overflows both sides equally.
  return start + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectAxis axis, float position, float size) {
  Vector2 pivot = child.Pivot();
  Vector2 anchored = child.AnchoredPosition();
  Vector2 sizeDelta = child.SizeDelta();
  // Read before the anchors change, since that recalculates the size; the other axis must keep its
  // current length.
  Vector2 other = child.Size();
  // Anchored to the group's top-left corner, so the size delta is the size.
  if (axis == RectAxis::Horizontal) {
    anchored.x = position + size * pivot.x;
    sizeDelta = {size, other.y};
  } else {
    // Positions run down from the top while local y runs up, hence the signs: position 10, size 40
    // and pivot 0.5 give -10 - 20 = -30.
    anchored.y = -position - size * (1.0f - pivot.y);
    sizeDelta = {other.x, size};
  }
  if (child.AnchorMin() != Vector2{0.0f, 1.0f} || child.AnchorMax() != Vector2{0.0f, 1.0f}) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  }
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::Awake() { UISystem::EnsureInstalled(); }

void LayoutGroup::OnEnable() {
  // Enabling twice must not list the group twice.
  if (std::find(groups.begin(), groups.end(), this) == groups.end()) {
    groups.push_back(this);
  }
}

void LayoutGroup::OnDisable() { std::erase(groups, this); }

static const bool registered = StaticResets::Register("LayoutGroup", [] { LayoutGroup::ResetRegistry(); });

} // namespace engine

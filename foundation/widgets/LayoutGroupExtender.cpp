/*
 * Polls the group's child count and, when it differs from the last one seen, applies the matching
 * pivot and anchored position.
 */
#include "foundation/widgets/LayoutGroupExtender.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Marivel {

LayoutGroupData LayoutGroupExtender::GetData(int childCount) const {
  if (layoutGroupData.empty()) {
    return {};
  }
  LayoutGroupData data = layoutGroupData.front();
  // The last match wins, so entries belong in ascending order: with counts 0, 3 and 6, five
  // children pick 3.
  for (const LayoutGroupData& entry : layoutGroupData) {
    if (entry.ChildCount() <= childCount) {
      data = entry;
    }
  }
  return data;
}

void LayoutGroupExtender::SetUpWithData(const LayoutGroupData& data) {
  if (!layoutGroup) {
    return;
  }
  layoutGroup->SetPivot(data.Pivot());
  layoutGroup->SetAnchoredPosition(data.AnchoredPosition());
}

void LayoutGroupExtender::Update() {
  if (!layoutGroup) {
    return;
  }
  int count = layoutGroup->gameObject()->ChildCount();
  if (count == childAmount) {
    return;
  }
  if (layoutGroupData.empty()) {
    engine::Debug::LogError("LayoutGroupExtender: no layout group data; the layout stays as it is");
  } else {
    SetUpWithData(GetData(count));
  }
  // Stored even after the error, so the error is logged once per count change and not every frame.
  childAmount = count;
}

} // namespace Marivel

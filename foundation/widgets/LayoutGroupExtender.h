#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/LayoutGroupData.h"

#include <utility>
#include <vector>

namespace Marivel {

// Moves a layout group to the placement of its child count, checked every frame.
class LayoutGroupExtender : public engine::Component {
public:
  void SetLayoutGroup(engine::RectTransform* value) { layoutGroup = value; }
  void SetLayoutGroupData(std::vector<LayoutGroupData> value) { layoutGroupData = std::move(value); }
  int ChildAmount() const { return childAmount; }

  // The last entry whose child count is at most `childCount`; the first entry when none is.
  LayoutGroupData GetData(int childCount) const;
  void SetUpWithData(const LayoutGroupData& data);

protected:
  void Update() override;

private:
  engine::Ref<engine::RectTransform> layoutGroup;
  std::vector<LayoutGroupData> layoutGroupData;
  int childAmount = 0;
};

} // namespace Marivel

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Marivel {

// Sizes a grid's cells so its columns fill the grid's width, keeping the editor's cell aspect.
// Runs when it wakes and whenever its children change.
class GridLayoutAutoCellSize : public engine::Component {
public:
  // A column count of 0 (no active child under a non-fixed constraint, or a constraint count of 0)
  // keeps the current cells.
  void AdaptGridItems();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::GridLayoutGroup> grid;
  float aspectRatio = 1.0f;
  int childrenListener = 0;
};

} // namespace Marivel

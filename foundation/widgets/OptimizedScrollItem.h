#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Marivel {

// A scroll-list entry whose expensive parts switch off while it is out of view. Its own object
// stays active, so it keeps its place in the layout.
class OptimizedScrollItem : public engine::Component {
public:
  void SetComponents(std::vector<engine::Component*> value);
  void SetSceneObjects(std::vector<engine::GameObject*> value);
  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

  void Show() { Enable(true); }
  void Hide() { Enable(false); }
  // Components first, then objects, in list order.
  void Enable(bool value);

protected:
  void Awake() override;

private:
  std::vector<engine::Ref<engine::Component>> components;
  std::vector<engine::Ref<engine::GameObject>> sceneObjects;
  engine::Ref<engine::RectTransform> rectTransform;
};

} // namespace Marivel

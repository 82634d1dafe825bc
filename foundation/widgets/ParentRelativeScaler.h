#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/AdaptationAttribute.h"
#include "foundation/widgets/AdaptationMethod.h"

namespace Marivel {

// Fits a UI element into its parent, by scale or by size, when it wakes and then every frame.
class ParentRelativeScaler : public engine::Component {
public:
  void SetAdaptationMethod(AdaptationMethod value) { adaptationMethod = value; }
  void SetAdaptationAttribute(AdaptationAttribute value) { adaptationAttribute = value; }
  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

  void AdaptToParentSize();

protected:
  void Awake() override;
  void Update() override { AdaptToParentSize(); }

private:
  AdaptationMethod adaptationMethod = AdaptationMethod::Both;
  AdaptationAttribute adaptationAttribute = AdaptationAttribute::Size;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> parent;
};

} // namespace Marivel

/*
 * Keeps the static list of enabled graphics and looks up a graphic's rectangle and canvas on
 * demand.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

// Null when the object's transform is not a RectTransform.
RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::GetCanvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::OnEnable() {
  // Avoids a second entry if the graphic is already listed.
  if (std::find(graphics.begin(), graphics.end(), this) == graphics.end()) {
    graphics.push_back(this);
  }
}

void Graphic::OnDisable() { std::erase(graphics, this); }

static const bool registered = StaticResets::Register("Graphic", [] { Graphic::ResetRegistry(); });

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Marivel::GUI::QTEMarkers::QTESlots {

// A piece of a slot design whose images take the row's colour.
class Highlightable : public engine::Component {
public:
  void AddHighlight(engine::Image* image) { highlights.emplace_back(image); }
  const std::vector<engine::Ref<engine::Image>>& Highlights() const { return highlights; }

private:
  std::vector<engine::Ref<engine::Image>> highlights;
};

} // namespace Marivel::GUI::QTEMarkers::QTESlots

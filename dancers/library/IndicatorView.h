#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "foundation/ui/BaseViewer.h"

namespace engine {
class Image;
}

namespace Marivel::GUI::DanceLibrary {

// One dot under the screenshot carousel, lit for the picture shown.
class IndicatorView : public Common::GUI::BaseViewer {
public:
  void Setup(engine::Image* dot, engine::Color active, engine::Color inactive);
  void Activate();
  void Deactivate();
  bool IsActive() const { return active; }

private:
  engine::Ref<engine::Image> image;
  engine::Color activeColor = engine::Color::White();
  engine::Color inactiveColor{1.0f, 1.0f, 1.0f, 0.3f};
  bool active = false;
};

} // namespace Marivel::GUI::DanceLibrary

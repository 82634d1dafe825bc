#pragma once

#include "engine/core/Component.h"

namespace Marivel::Misc {

// Keeps its object's forward axis pointing away from the main camera along the line of sight.
class LookAtCamera : public engine::Component {
protected:
  void Update() override;
};

} // namespace Marivel::Misc

#pragma once

#include "engine/core/Component.h"

namespace Marivel::Helpers {

// Sits in every scene but the first: a scene opened directly (nothing started up) sends the
// player back to the first scene.
class ProperLoader : public engine::Component {
protected:
  void Awake() override;
};

} // namespace Marivel::Helpers

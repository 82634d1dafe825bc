#pragma once

#include "engine/core/Component.h"

namespace Marivel {

// A host for routines started by code that is not a component itself. One per run: the one found
// in the loaded scenes, or a new object kept across scene loads.
class RoutineHelper : public engine::Component {
public:
  static RoutineHelper* Instance();

protected:
  void Awake() override;
};

} // namespace Marivel

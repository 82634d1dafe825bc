#pragma once

#include "engine/math/Vector3.h"
#include "foundation/common/IDisposable.h"
#include "hud/markers/IEventComponent.h"

namespace Marivel::GUI::QTEMarkers {

// Where a marker is and how it moves.
class ILocationComponent : public IEventComponent, public Common::IDisposable {
public:
  virtual void SetLocation(engine::Vector3 position) = 0;
  virtual void Stop() = 0;
};

} // namespace Marivel::GUI::QTEMarkers

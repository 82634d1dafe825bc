#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <span>
#include <vector>

namespace engine {

// A polyline for the front end to draw: its points, nothing more.
class LineRenderer : public Component {
public:
  int PositionCount() const { return static_cast<int>(positions.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // A bad index is logged and ignored (the origin for a read).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::span<const Vector3> values) { positions.assign(values.begin(), values.end()); }
  const std::vector<Vector3>& Positions() const { return positions; }

private:
  std::vector<Vector3> positions;
};

} // namespace engine

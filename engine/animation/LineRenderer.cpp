/*
 * Guards indexed access to the polyline's points, so a bad index never reaches the vector.
 */
#include "engine/animation/LineRenderer.h"

#include "engine/core/Debug.h"

#include <string>

namespace engine {

// A negative count empties the line, since casting it to size_t would give a huge size. Growing
// from 2 points to 4 keeps the first two.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= PositionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside 0.." +
                    std::to_string(PositionCount()));
    return;
  }
  positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " is outside 0.." +
                    std::to_string(PositionCount()));
    return {};
  }
  return positions[static_cast<std::size_t>(index)];
}

} // namespace engine

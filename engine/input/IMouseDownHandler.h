#pragma once

namespace engine {

// Told on the components of a world object whose collider a pointer pressed (seen through the
// main camera).
class IMouseDownHandler {
public:
  virtual ~IMouseDownHandler() = default;
  virtual void OnMouseDown() = 0;
};

} // namespace engine

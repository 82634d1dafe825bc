#pragma once

namespace engine {

class PointerEventData;

// Told on every move of the pointer that is dragging the object.
class IDragHandler {
public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace engine

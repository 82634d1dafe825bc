#pragma once

namespace engine {

class PointerEventData;

// Told when the pointer that dragged the object goes up.
class IEndDragHandler {
public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine

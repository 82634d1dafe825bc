#pragma once

namespace engine {

class PointerEventData;

// Told when the pressed pointer has moved past the drag threshold.
class IBeginDragHandler {
public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace engine

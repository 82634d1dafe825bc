#pragma once

namespace engine {

class PointerEventData;

// Told when a pointer goes down on the object (the topmost hit, or its nearest ancestor with this handler).
class IPointerDownHandler {
public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace engine

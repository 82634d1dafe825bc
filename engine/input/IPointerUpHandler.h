#pragma once

namespace engine {

class PointerEventData;

// Told when the pointer that went down on the object goes up, wherever it is then.
class IPointerUpHandler {
public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace engine

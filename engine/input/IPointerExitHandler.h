#pragma once

namespace engine {

class PointerEventData;

// Told when a pointer leaves the object and its children (also when a touch ends).
class IPointerExitHandler {
public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

} // namespace engine

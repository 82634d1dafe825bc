#pragma once

namespace engine {

class PointerEventData;

// Told when a pointer goes down and up on the same object without a drag taking the press away.
class IPointerClickHandler {
public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace engine

#pragma once

namespace engine {

class BoxCollider;

// A component on the object of a trigger box, told when another box starts to overlap it.
class ITriggerHandler {
public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(BoxCollider& other) = 0;
};

} // namespace engine

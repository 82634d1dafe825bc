#pragma once

namespace engine {
class Transform;
}

namespace Marivel {

// A slot row that Waterfall and Reflect markers travel to.
class IQTESlotsView {
public:
  virtual ~IQTESlotsView() = default;
  // The slot highlight pulses with this period in seconds.
  virtual void StartPulsating(float period) = 0;
  // The transform of a target slot; null outside the row.
  virtual engine::Transform* GetTargetSlot(int index) = 0;
};

} // namespace Marivel

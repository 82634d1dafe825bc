#pragma once

namespace Marivel {

// What the call tracker asks of the battle: while the out-of-HP popups hold the dance frozen, a
// failed call cannot wait for the dance's end. The game composition hands it in; without one, no
// restoration is running.
class IHpRestorationState {
public:
  virtual ~IHpRestorationState() = default;
  virtual bool IsHpRestorationSequenceActive() const = 0;
};

} // namespace Marivel

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace Marivel {

// Shows the tick of a toggle while it is on, however the toggle was switched (a click, code, or a
// change without notification), so the look never disagrees with the value.
class ToggleTick : public engine::Component {
public:
  void Setup(engine::Toggle* watched, engine::GameObject* shownTick) {
    toggle = watched;
    tick = shownTick;
    Refresh();
  }

protected:
  void LateUpdate() override { Refresh(); }

private:
  void Refresh() {
    engine::Toggle* watched = toggle.Get();
    engine::GameObject* shown = tick.Get();
    if (watched != nullptr && shown != nullptr && shown->ActiveSelf() != watched->IsOn()) {
      shown->SetActive(watched->IsOn());
    }
  }

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::GameObject> tick;
};

} // namespace Marivel

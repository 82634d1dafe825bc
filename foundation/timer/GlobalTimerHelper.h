#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/common/Event.h"

namespace Marivel {

// The scene-side clock of GlobalTimer: raises OnTickEvent once every real second, whatever the
// time scale, from the moment it wakes until it is destroyed.
class GlobalTimerHelper final : public engine::Component {
public:
  Common::Event<> OnTickEvent;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Routine Ticking();

  // Made once and awaited again and again: real seconds, so a paused battle keeps the timer going.
  engine::WaitForSecondsRealtime delay{1.0f};
  engine::RoutineHandle tickingRoutine;
};

} // namespace Marivel

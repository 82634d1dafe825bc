#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "platform/tween/Tweener.h"

namespace Marivel {

// The hint that explains a lock: the required player level, or (for a negative level) the missing
// connection. It scales in, waits, and scales out by itself; a second touch restarts it.
class LevelRequiredView : public Common::GUI::BaseTargetViewer<int> {
public:
  void SetLevelRequiredText(engine::Text* value) { levelRequiredText = value; }
  void Show(const int& level) override;
  void Hide() override;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Routine AutoClose(float seconds);
  void KillScaleTween();

  float scaleDuration = 0.5f;
  float autoCloseDelay = 1.0f;
  engine::Ref<engine::Text> levelRequiredText;
  platform::tween::TweenerPtr<engine::Vector3> scaleTween;
  engine::RoutineHandle autoCloseRoutine;
  float delay = 1.0f;
};

} // namespace Marivel

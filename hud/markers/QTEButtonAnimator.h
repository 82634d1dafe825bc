#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/tween/Tween.h"

namespace Marivel::GUI::QTEMarkers {

// Slides and fades a canvas group sideways (a button leaving or entering the QTE area).
class QTEButtonAnimator : public engine::Component {
public:
  static constexpr float ANIMATION_TIME = 0.25f;

  void SetCanvasGroup(engine::CanvasGroup* group) { canvasGroup = group; }
  // The group back at anchored (0, 0) and fully visible.
  void ResetAnimations();
  // Slides the group to local x `value` and fades it out; with `from`, slides in from `value`
  // and fades in instead. Answers the fade tween (null without a group).
  platform::tween::TweenPtr PlayAnimation(float value, bool from);

private:
  engine::Ref<engine::CanvasGroup> canvasGroup;
};

} // namespace Marivel::GUI::QTEMarkers

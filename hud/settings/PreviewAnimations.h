#pragma once

#include "engine/animation/AnimatorController.h"
#include "foundation/tables/QTEType.h"
#include "hud/settings/MarkerType.h"

#include <memory>
#include <vector>

namespace Marivel::GUI {

// The appearance preview's three looping animations, one per marker family. Each is a controller
// of one looping state and the sample markers it moves: a sample shows at `appear`, travels from
// its starting slot onto its target slot, which it reaches at `hit` (where the animation asks the
// preview for that marker kind's tap effect), and is gone at `gone` (times in seconds of the loop).
class PreviewAnimations {
public:
  PreviewAnimations() = delete;

  enum class Sample { TapLine, SwipeLine, HoldLine, TapReflect, TapBubble };

  struct Track {
    Sample sample = Sample::TapLine;
    MarkerType type = MarkerType::Tap;
    int slot = 0;
    float appear = 0.0f;
    float hit = 0.0f;
    float gone = 0.0f;
  };

  struct Animation {
    QTEType family = QTEType::Waterfall;
    float length = 0.0f;
    std::shared_ptr<engine::AnimatorController> controller;
    std::vector<Track> tracks;
  };

  static const Animation& Waterfall();
  static const Animation& Reflect();
  static const Animation& Bubble();
  // The animation playing `controller`, or none.
  static const Animation* Of(const std::shared_ptr<engine::AnimatorController>& controller);
};

} // namespace Marivel::GUI

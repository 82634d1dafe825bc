/*
 * Defines the preview's three loops as fixed timetables, each paired with a controller that only
 * supplies the running clock. The preview gives a controller to its animator and later uses Of to
 * get from that controller back to the timetable.
 */
#include "hud/settings/PreviewAnimations.h"

#include <string>

namespace Marivel::GUI {
namespace {

using Sample = PreviewAnimations::Sample;
using Track = PreviewAnimations::Track;

// The controller and its clip share the name, and the clip gets the same length as the animation,
// so the normalised time of the state can be scaled back to seconds.
PreviewAnimations::Animation Make(QTEType family, const std::string& name, float length, std::vector<Track> tracks) {
  PreviewAnimations::Animation animation;
  animation.family = family;
  animation.length = length;
  animation.controller = std::make_shared<engine::AnimatorController>(name);
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  animation.controller->AddState("Preview", clip);
  animation.tracks = std::move(tracks);
  return animation;
}

} // namespace

// Built on the first call and kept, so its controller keeps one identity for Of to compare. The
// hold sample travels from 0.6 to 1.4 s, then rests on its slot until 2.2 s.
const PreviewAnimations::Animation& PreviewAnimations::Waterfall() {
  // A tap, a hold and a swipe falling onto three slots one after another.
  static const Animation animation = Make(QTEType::Waterfall, "WaterfallPreview", 3.0f,
                                          {{Sample::TapLine, MarkerType::Tap, 0, 0.0f, 0.8f, 1.1f},
                                           {Sample::HoldLine, MarkerType::Hold, 1, 0.6f, 1.4f, 2.2f},
                                           {Sample::SwipeLine, MarkerType::Swipe, 2, 1.2f, 2.0f, 2.5f}});
  return animation;
}

const PreviewAnimations::Animation& PreviewAnimations::Reflect() {
  static const Animation animation =
      Make(QTEType::Reflect, "ReflectPreview", 2.0f, {{Sample::TapReflect, MarkerType::Tap, 1, 0.0f, 1.0f, 1.4f}});
  return animation;
}

// Nothing shows for the first 0.2 s of this loop, nor from 1.4 s to its end at 2.0 s.
const PreviewAnimations::Animation& PreviewAnimations::Bubble() {
  static const Animation animation =
      Make(QTEType::Bubble, "BubblePreview", 2.0f, {{Sample::TapBubble, MarkerType::Tap, 0, 0.2f, 1.0f, 1.4f}});
  return animation;
}

// Matches by pointer, not by name: another controller called the same is not found, and null gives
// null.
const PreviewAnimations::Animation*
PreviewAnimations::Of(const std::shared_ptr<engine::AnimatorController>& controller) {
  for (const Animation* animation : {&Waterfall(), &Reflect(), &Bubble()}) {
    if (controller != nullptr && animation->controller == controller) {
      return animation;
    }
  }
  return nullptr;
}

} // namespace Marivel::GUI

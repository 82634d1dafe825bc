/*
 * Declares one pointer animation for each pairing of marker family and gesture, so a caller picks
 * the method by family and gesture and hands over the scene transforms to work from. Waterfall has
 * tap, hold and swipe; Reflect has tap, hold and double; Bubble has all four. The methods return
 * nothing and take no callback, so this interface does not report when a demonstration ends.
 */
#pragma once

namespace engine {
class Transform;
}

namespace Marivel {

// The finger that demonstrates a marker in the event-tutorial dialog. Delays and move times are
// seconds of game time.
class IQTETutorialPointer {
public:
  virtual ~IQTETutorialPointer() = default;
  virtual void PlayWaterfallTapAnimation(engine::Transform* markerParent, float delay, float moveTime) = 0;
  virtual void PlayWaterfallHoldAnimation(engine::Transform* markerParent, float delay, float holdTime,
                                          float moveTime) = 0;
  // Swipes are given the parents of slot and handle and a delay, but no move time.
  virtual void PlayWaterfallSwipeAnimation(engine::Transform* slotParent, engine::Transform* handleParent,
                                           float delay) = 0;
  virtual void PlayReflectTapAnimation(engine::Transform* markerParent, engine::Transform* marker, float delay,
                                       float moveTime) = 0;
  virtual void PlayReflectHoldAnimation(engine::Transform* markerParent, engine::Transform* marker, float delay,
                                        float holdTime, float moveTime) = 0;
  // Unlike the Bubble double, this one also needs both markers' parents and the width of the
  // double view.
  virtual void PlayReflectDoubleAnimation(engine::Transform* firstParent, engine::Transform* secondParent,
                                          engine::Transform* firstMarker, engine::Transform* secondMarker,
                                          float doubleViewWidth, float delay, float moveTime) = 0;
  virtual void PlayBubbleTapAnimation(engine::Transform* marker, float delay, float moveTime) = 0;
  virtual void PlayBubbleHoldAnimation(engine::Transform* marker, float delay, float holdTime, float moveTime) = 0;
  virtual void PlayBubbleDoubleAnimation(engine::Transform* firstMarker, engine::Transform* secondMarker, float delay,
                                         float moveTime) = 0;
  virtual void PlayBubbleSwipeAnimation(engine::Transform* slotParent, engine::Transform* handleParent,
                                        float delay) = 0;
};

} // namespace Marivel

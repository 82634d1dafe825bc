#pragma once

#include "battle/services/IQTETutorialPointer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "platform/rx/IDisposable.h"
#include "platform/tween/Sequence.h"

namespace Marivel::GUI {

// The pair of fingers that acts out the gesture on the marker the event tutorial demonstrates:
// a finger rests beside its target, reaches it exactly when the simulated touch happens, stays
// for a hold and lifts off; for a swipe it rides on the marker's handle. Waits and moves run on
// game time; the swipe's hand-over to the handle runs on real time and is called off by the next
// animation and by Stop (the dialog closing).
class QTETutorialPointer final : public engine::Component, public IQTETutorialPointer {
public:
  void SetFingers(engine::RectTransform* first, engine::RectTransform* second);

  void PlayWaterfallTapAnimation(engine::Transform* markerParent, float delay, float moveTime) override;
  void PlayWaterfallHoldAnimation(engine::Transform* markerParent, float delay, float holdTime,
                                  float moveTime) override;
  void PlayWaterfallSwipeAnimation(engine::Transform* slotParent, engine::Transform* handleParent,
                                   float delay) override;
  void PlayReflectTapAnimation(engine::Transform* markerParent, engine::Transform* marker, float delay,
                               float moveTime) override;
  void PlayReflectHoldAnimation(engine::Transform* markerParent, engine::Transform* marker, float delay, float holdTime,
                                float moveTime) override;
  void PlayReflectDoubleAnimation(engine::Transform* firstParent, engine::Transform* secondParent,
                                  engine::Transform* firstMarker, engine::Transform* secondMarker,
                                  float doubleViewWidth, float delay, float moveTime) override;
  void PlayBubbleTapAnimation(engine::Transform* marker, float delay, float moveTime) override;
  void PlayBubbleHoldAnimation(engine::Transform* marker, float delay, float holdTime, float moveTime) override;
  void PlayBubbleDoubleAnimation(engine::Transform* firstMarker, engine::Transform* secondMarker, float delay,
                                 float moveTime) override;
  void PlayBubbleSwipeAnimation(engine::Transform* slotParent, engine::Transform* handleParent, float delay) override;

  // Ends both sequences and a pending swipe hand-over; the fingers stay where they are.
  void Stop();
  engine::RectTransform* FirstFinger() const { return firstFinger.Get(); }
  engine::RectTransform* SecondFinger() const { return secondFinger.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  enum class Anchoring { Top, Centre };
  struct Placement {
    engine::Vector2 touch;
    engine::Vector2 rest;
  };

  engine::Vector2 HalfOffset(const engine::RectTransform& finger) const;
  static void Anchor(engine::RectTransform& finger, Anchoring anchoring, engine::Vector2 pivot);
  void Attach(engine::RectTransform& finger, engine::Transform* parent, Anchoring anchoring);
  Placement BubblePlacement(engine::RectTransform& finger, engine::Transform* marker, float xOffset);
  Placement ReflectPlacement(engine::RectTransform& finger, engine::Transform* parent, engine::Transform* marker,
                             float width);
  platform::tween::SequencePtr Motion(engine::RectTransform& finger, Placement placement, float delay, float hold,
                                      float moveTime);
  void StopSequences();
  void CancelHandOver();
  void PlaySwipe(engine::Transform* slotParent, engine::Transform* handleParent, float delay);
  void Show(engine::RectTransform* finger, bool shown);
  void ScaleBoth(float x);

  engine::Vector2 offsetMultiplierVector{1.0f, -1.0f};
  engine::Vector2 vectorHalf{0.5f, 0.5f};
  engine::Ref<engine::RectTransform> firstFinger;
  engine::Ref<engine::RectTransform> secondFinger;
  platform::tween::SequencePtr firstFingerSequence;
  platform::tween::SequencePtr secondFingerSequence;
  platform::rx::DisposablePtr handOver;
};

} // namespace Marivel::GUI

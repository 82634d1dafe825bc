/*
 * Acts out tap, hold, double and swipe gestures with up to two finger images. For a tap, hold or
 * double, the finger is parented and anchored by Attach, a Placement gives its touch and rest
 * points, and Motion turns these into a sequence kept in firstFingerSequence or
 * secondFingerSequence. A swipe has no sequence: PlaySwipe parks the finger and schedules a
 * callback, kept in handOver, that moves it onto the handle. Those three fields hold the running
 * work, and Stop ends whatever they hold. Attach resets the position, so offsets are applied after
 * it.
 */
#include "hud/tutorial/QTETutorialPointer.h"

#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Marivel::GUI {
namespace {

using engine::Vector2;
using platform::tween::Tweens;

// Builds a linear tween from wherever the finger is when the tween reads it to the absolute
// position `to`.
platform::tween::TweenPtr MoveTo(engine::RectTransform& finger, Vector2 to, float seconds) {
  // The callbacks look the finger up through this Ref on each call, so a tween that outlives the
  // finger reads a default position and writes nothing.
  engine::Ref<engine::RectTransform> ref(&finger);
  auto tween = Tweens::To<Vector2>([ref] { return ref.Get() != nullptr ? ref->AnchoredPosition() : Vector2(); },
                                   [ref](Vector2 value) {
                                     if (engine::RectTransform* rect = ref.Get()) {
                                       rect->SetAnchoredPosition(value);
                                     }
                                   },
                                   to, seconds);
  tween->SetEase(platform::tween::Ease::Linear).SetTarget(&finger);
  return tween;
}

} // namespace

// The single-finger animations need only the first finger; the double ones do nothing unless both
// are set.
void QTETutorialPointer::SetFingers(engine::RectTransform* first, engine::RectTransform* second) {
  firstFinger = first;
  secondFinger = second;
}

// Show skips a finger that is not set, so this also works before SetFingers. TutorialHudTemplate
// sets the fingers after adding the component and hides them itself.
void QTETutorialPointer::Awake() {
  Show(firstFinger.Get(), false);
  Show(secondFinger.Get(), false);
}

// The scheduled swipe callback holds a plain `this`, so it has to be called off before the
// component goes away.
void QTETutorialPointer::OnDestroy() { Stop(); }

void QTETutorialPointer::Show(engine::RectTransform* finger, bool shown) {
  if (finger != nullptr) {
    finger->gameObject()->SetActive(shown);
  }
}

void QTETutorialPointer::ScaleBoth(float x) {
  for (engine::RectTransform* finger : {firstFinger.Get(), secondFinger.Get()}) {
    if (finger != nullptr) {
      finger->SetLocalScale(engine::Vector3(x, 1.0f, 1.0f));
    }
  }
}

void QTETutorialPointer::StopSequences() {
  // The loop walks over the addresses of the two fields, so that the assignment below clears the
  // fields themselves and not copies.
  for (platform::tween::SequencePtr* sequence : {&firstFingerSequence, &secondFingerSequence}) {
    if (*sequence != nullptr) {
      (*sequence)->Kill();
      *sequence = nullptr;
    }
  }
}

// The hand-over is not part of either sequence, so killing those does not stop it. Left pending,
// it would move the finger onto an old handle in the middle of the next animation.
void QTETutorialPointer::CancelHandOver() {
  if (handOver != nullptr) {
    handOver->Dispose();
    handOver = nullptr;
  }
}

void QTETutorialPointer::Stop() {
  StopSequences();
  CancelHandOver();
}

// Gives half the finger's size, signed by offsetMultiplierVector. With the default multipliers (1,
// -1), a finger of 110 by 150 gives (55, -75). The finger's scale is not counted here.
Vector2 QTETutorialPointer::HalfOffset(const engine::RectTransform& finger) const {
  const Vector2 size = finger.SizeDelta();
  return {size.x / 2.0f * offsetMultiplierVector.x, size.y / 2.0f * offsetMultiplierVector.y};
}

// The pivot and both anchors take the same point, so an anchored position of zero puts the
// finger's pivot on that point of its parent.
void QTETutorialPointer::Anchor(engine::RectTransform& finger, Anchoring anchoring, Vector2 pivot) {
  (void)anchoring;
  finger.SetPivot(pivot);
  finger.SetAnchorMin(pivot);
  finger.SetAnchorMax(pivot);
}

// With a null parent the finger stays under its present one but is still anchored again and moved
// to zero. Callers read the anchored position afterwards as their origin.
void QTETutorialPointer::Attach(engine::RectTransform& finger, engine::Transform* parent, Anchoring anchoring) {
  if (parent != nullptr) {
    finger.gameObject()->SetParent(parent->gameObject(), engine::WorldPositionStays::No);
  }
  Anchor(finger, anchoring, anchoring == Anchoring::Top ? Vector2(0.0f, 1.0f) : vectorHalf);
  finger.SetAnchoredPosition({0.0f, 0.0f});
}

// Touch lies at (xOffset, 0) from the marker's top anchor and rest half a finger further on. For
// an offset of 0 and a finger of 110 by 150, touch is (0, 0) and rest is (55, -75). The finger is
// left at rest, ready for Motion.
QTETutorialPointer::Placement QTETutorialPointer::BubblePlacement(engine::RectTransform& finger,
                                                                  engine::Transform* marker, float xOffset) {
  Show(&finger, true);
  Attach(finger, marker, Anchoring::Top);
  Placement placement;
  placement.touch = finger.AnchoredPosition() + Vector2(xOffset, 0.0f);
  placement.rest = placement.touch + HalfOffset(finger);
  finger.SetAnchoredPosition(placement.rest);
  return placement;
}

// Works from the parent's centre and takes only x from the marker, or 0 without one. Touch is one
// half offset from that point and rest is two. With marker x 40, width 0 and an unscaled finger of
// 110 by 150, touch is (95, -75) and rest is (150, -150). The finger's scale must be set before
// this call, since its sign turns the offset.
QTETutorialPointer::Placement QTETutorialPointer::ReflectPlacement(engine::RectTransform& finger,
                                                                   engine::Transform* parent, engine::Transform* marker,
                                                                   float width) {
  Attach(finger, parent, Anchoring::Centre);
  const float markerX = marker != nullptr ? marker->LocalPosition().x : 0.0f;
  const Vector2 position{markerX + width, 0.0f};
  Vector2 offset = HalfOffset(finger);
  // A mirrored finger is offset to the left.
  offset.x *= finger.LocalScale().x;
  Placement placement;
  placement.touch = position + offset;
  placement.rest = placement.touch + offset;
  finger.SetAnchoredPosition(placement.rest);
  return placement;
}

// Wait, reach the touch point exactly at `delay`, stay `hold`, go back to rest.
platform::tween::SequencePtr QTETutorialPointer::Motion(engine::RectTransform& finger, Placement placement, float delay,
                                                        float hold, float moveTime) {
  auto sequence = Tweens::CreateSequence();
  // The move is taken out of the wait: a delay of 1.0 with a move of 0.25 waits 0.75 and arrives
  // at 1.0. If the delay is shorter than the move, the wait is 0 and the finger arrives after
  // moveTime instead.
  sequence->AppendInterval(std::max(0.0f, delay - moveTime));
  sequence->Append(MoveTo(finger, placement.touch, moveTime));
  if (hold > 0.0f) {
    sequence->AppendInterval(hold);
  }
  sequence->Append(MoveTo(finger, placement.rest, moveTime));
  sequence->SetTarget(&finger);
  return sequence;
}

// A tap is a hold of zero seconds, for which Motion leaves out the pause.
void QTETutorialPointer::PlayWaterfallTapAnimation(engine::Transform* markerParent, float delay, float moveTime) {
  PlayWaterfallHoldAnimation(markerParent, delay, 0.0f, moveTime);
}

void QTETutorialPointer::PlayWaterfallHoldAnimation(engine::Transform* markerParent, float delay, float holdTime,
                                                    float moveTime) {
  // Earlier work ends before the null check, so a call without a finger still stops what was
  // running.
  Stop();
  engine::RectTransform* finger = firstFinger.Get();
  if (finger == nullptr) {
    return;
  }
  Show(finger, true);
  if (holdTime > 0.0f) {
    Show(secondFinger.Get(), false);
  }
  ScaleBoth(1.0f);
  Attach(*finger, markerParent, Anchoring::Top);
  Placement placement;
  placement.touch = finger->AnchoredPosition();
  placement.rest = placement.touch + HalfOffset(*finger);
  finger->SetAnchoredPosition(placement.rest);
  firstFingerSequence = Motion(*finger, placement, delay, holdTime, moveTime);
}

void QTETutorialPointer::PlaySwipe(engine::Transform* slotParent, engine::Transform* handleParent, float delay) {
  Stop();
  engine::RectTransform* finger = firstFinger.Get();
  if (finger == nullptr) {
    return;
  }
  Show(secondFinger.Get(), false);
  ScaleBoth(1.0f);
  Attach(*finger, slotParent, Anchoring::Top);
  // The finger waits half its size away from the slot's anchor until the hand-over.
  finger->SetAnchoredPosition(finger->AnchoredPosition() + HalfOffset(*finger));
  // Both objects are kept as Refs because either may be gone when the delay ends; the callback
  // then moves nothing.
  engine::Ref<engine::RectTransform> ref(finger);
  engine::Ref<engine::Transform> handle(handleParent);
  handOver = platform::rx::MainThreadScheduler::Schedule(
      delay,
      [this, ref, handle] {
        handOver = nullptr;
        engine::RectTransform* rect = ref.Get();
        engine::Transform* onto = handle.Get();
        if (rect == nullptr || onto == nullptr) {
          return;
        }
        // The finger becomes a child of the handle, so it follows the handle's movement without a
        // tween of its own. Its anchors and pivot stay as Attach set them for the slot.
        rect->gameObject()->SetParent(onto->gameObject(), engine::WorldPositionStays::No);
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->gameObject()->SetActive(true);
      },
      platform::rx::TimeKind::Realtime);
}

void QTETutorialPointer::PlayWaterfallSwipeAnimation(engine::Transform* slotParent, engine::Transform* handleParent,
                                                     float delay) {
  PlaySwipe(slotParent, handleParent, delay);
}

void QTETutorialPointer::PlayBubbleSwipeAnimation(engine::Transform* slotParent, engine::Transform* handleParent,
                                                  float delay) {
  PlaySwipe(slotParent, handleParent, delay);
}

void QTETutorialPointer::PlayReflectTapAnimation(engine::Transform* markerParent, engine::Transform* marker,
                                                 float delay, float moveTime) {
  CancelHandOver();
  if (firstFingerSequence != nullptr) {
    firstFingerSequence->Kill();
    firstFingerSequence = nullptr;
  }
  engine::RectTransform* finger = firstFinger.Get();
  if (finger == nullptr) {
    return;
  }
  Show(finger, true);
  const Placement placement = ReflectPlacement(*finger, markerParent, marker, 0.0f);
  firstFingerSequence = Motion(*finger, placement, delay, 0.0f, moveTime);
}

void QTETutorialPointer::PlayReflectHoldAnimation(engine::Transform* markerParent, engine::Transform* marker,
                                                  float delay, float holdTime, float moveTime) {
  (void)marker;
  engine::RectTransform* finger = firstFinger.Get();
  if (finger == nullptr) {
    return;
  }
  // The marker is not used here: the points are counted from the centre of markerParent. A finger
  // of 110 by 150 touches at (55, -75) and rests at (110, -150).
  Attach(*finger, markerParent, Anchoring::Centre);
  Placement placement;
  placement.touch = finger->AnchoredPosition() + HalfOffset(*finger);
  placement.rest = placement.touch + HalfOffset(*finger);
  finger->SetAnchoredPosition(placement.rest);
  Stop();
  Show(finger, true);
  Show(secondFinger.Get(), false);
  firstFingerSequence = Motion(*finger, placement, delay, holdTime, moveTime);
}

void QTETutorialPointer::PlayReflectDoubleAnimation(engine::Transform* firstParent, engine::Transform* secondParent,
                                                    engine::Transform* firstMarker, engine::Transform* secondMarker,
                                                    float doubleViewWidth, float delay, float moveTime) {
  Stop();
  engine::RectTransform* first = firstFinger.Get();
  engine::RectTransform* second = secondFinger.Get();
  if (first == nullptr || second == nullptr) {
    return;
  }
  Show(first, true);
  Show(second, true);
  // The first finger is mirrored. Both scales must be set before ReflectPlacement, which reads
  // them to choose the side of the offset.
  first->SetLocalScale(engine::Vector3(-1.0f, 1.0f, 1.0f));
  second->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  // The fingers stand on opposite sides. With both markers at x 0, a width of 200 and fingers of
  // 110 by 150, the touch points are (-255, -75) and (255, -75).
  const Placement a = ReflectPlacement(*first, firstParent, firstMarker, -doubleViewWidth);
  const Placement b = ReflectPlacement(*second, secondParent, secondMarker, doubleViewWidth);
  // Both sequences get the same delay and move time, so the two touches fall together.
  firstFingerSequence = Motion(*first, a, delay, 0.0f, moveTime);
  secondFingerSequence = Motion(*second, b, delay, 0.0f, moveTime);
}

void QTETutorialPointer::PlayBubbleTapAnimation(engine::Transform* marker, float delay, float moveTime) {
  PlayBubbleHoldAnimation(marker, delay, 0.0f, moveTime);
}

void QTETutorialPointer::PlayBubbleHoldAnimation(engine::Transform* marker, float delay, float holdTime,
                                                 float moveTime) {
  CancelHandOver();
  engine::RectTransform* finger = firstFinger.Get();
  if (finger == nullptr) {
    return;
  }
  ScaleBoth(1.0f);
  // BubblePlacement also activates the finger and parents it to the marker.
  const Placement placement = BubblePlacement(*finger, marker, 0.0f);
  firstFingerSequence = Motion(*finger, placement, delay, holdTime, moveTime);
}

void QTETutorialPointer::PlayBubbleDoubleAnimation(engine::Transform* firstMarker, engine::Transform* secondMarker,
                                                   float delay, float moveTime) {
  Stop();
  engine::RectTransform* first = firstFinger.Get();
  engine::RectTransform* second = secondFinger.Get();
  if (first == nullptr || second == nullptr) {
    return;
  }
  ScaleBoth(1.0f);
  const float firstX = firstMarker != nullptr ? firstMarker->LocalPosition().x : 0.0f;
  const Placement a = BubblePlacement(*first, firstMarker, 0.0f);
  // The second touch is shifted by twice the first marker's distance from x 0, whichever side that
  // marker is on: a first marker at -120 gives 240.
  const Placement b = BubblePlacement(*second, secondMarker, std::abs(firstX * 2.0f));
  firstFingerSequence = Motion(*first, a, delay, 0.0f, moveTime);
  secondFingerSequence = Motion(*second, b, delay, 0.0f, moveTime);
}

} // namespace Marivel::GUI

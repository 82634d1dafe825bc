#pragma once

#include "engine/core/Transform.h"
#include "platform/tween/Tweener.h"

namespace platform::tween {

// Ready-made tweens of an engine Transform. Each has the transform as its target, so
// Tweens::Kill(transform) stops them and they end silently when the transform is destroyed.
// A null transform gets a tween that does nothing (logged).
class TransformTweens {
public:
  static TweenerPtr<engine::Vector3> MoveLocal(engine::Transform* transform, engine::Vector3 to, float seconds);
  static TweenerPtr<engine::Vector3> Move(engine::Transform* transform, engine::Vector3 worldTo, float seconds);
  static TweenerPtr<float> MoveLocalX(engine::Transform* transform, float to, float seconds);
  static TweenerPtr<float> MoveLocalY(engine::Transform* transform, float to, float seconds);
  static TweenerPtr<float> MoveX(engine::Transform* transform, float worldTo, float seconds);

  static TweenerPtr<engine::Vector3> Scale(engine::Transform* transform, engine::Vector3 to, float seconds);
  static TweenerPtr<engine::Vector3> Scale(engine::Transform* transform, float uniformTo, float seconds);

  // Euler angles in degrees. Fast turns each axis the shortest way; FastBeyond360 turns through
  // every degree, so a relative +360 about z is one full turn.
  static TweenerPtr<engine::Vector3> RotateLocal(engine::Transform* transform, engine::Vector3 eulerTo, float seconds,
                                                 RotateMode mode = RotateMode::Fast);
  static TweenerPtr<engine::Vector3> Rotate(engine::Transform* transform, engine::Vector3 worldEulerTo, float seconds,
                                            RotateMode mode = RotateMode::Fast);

  // Kicks the local scale by `punch` and springs back to where it started. `vibrato` is how
  // many swings per second (at least one out and one back); `elasticity` 0..1 is how far the
  // swings go past the start on the way back.
  static TweenerPtr<engine::Vector3> PunchScale(engine::Transform* transform, engine::Vector3 punch, float seconds,
                                                int vibrato = 10, float elasticity = 1.0f);
  // Shakes the local rotation in the screen plane (about z) by up to `strength` degrees, fading to
  // the start rotation. `vibrato` shakes per second; `randomness` 0..180 degrees of spread.
  static TweenerPtr<engine::Vector3> ShakeRotation(engine::Transform* transform, float seconds, float strength = 90.0f,
                                                   int vibrato = 10, float randomness = 90.0f);
};

} // namespace platform::tween

/*
 * Builds tweens that read and write one property of a transform through a getter and setter pair.
 * The methods pass their pair to Make, which creates the tweener, or an idle one for a null
 * transform. Rotations may then get an ends adjuster that picks the shorter turn. Punch and shake
 * build a list of offsets once with Swings and replace the evaluator, which adds the offset from
 * AlongSwings to the start value.
 */
#include "platform/tween/TransformTweens.h"

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform::tween {
namespace {

using engine::Transform;
using engine::Vector3;

template <typename T>
TweenerPtr<T> Make(Transform* transform, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
  if (transform == nullptr) {
    engine::Debug::LogError("TransformTweens: no transform to tween");
    // Callers still get a tweener of the same length to configure or put in a sequence. The getter
    // and setter handed in would use the null pointer, so they are left out.
    auto idle = Tweens::To<T>([to] { return to; }, [](T) {}, to, seconds);
    return idle;
  }
  auto tween = Tweens::To<T>(std::move(get), std::move(set), to, seconds);
  tween->SetTarget(transform);
  return tween;
}

float ShortestDelta(float from, float to) {
  // fmod keeps the sign and stays below a full turn either way, so one correction is enough: 350
  // to 10 gives -340, then 20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) {
    delta -= 360.0f;
  } else if (delta < -180.0f) {
    delta += 360.0f;
  }
  return delta;
}

// Moves only the end, which may leave the 0 to 360 range: 350 to 10 becomes 350 to 370.
void ShortestWay(Vector3& start, Vector3& end) {
  end = {start.x + ShortestDelta(start.x, end.x), start.y + ShortestDelta(start.y, end.y),
         start.z + ShortestDelta(start.z, end.z)};
}

// Offsets of a spring that swings out and back, fading to zero: the waypoints of punch and shake.
// Point 0 and the last point are zero; the points between alternate in sign and shrink linearly.
std::shared_ptr<std::vector<Vector3>> Swings(Vector3 kick, float seconds, int vibrato, float backScale,
                                             float randomness) {
  // The number of segments: vibrato 10 over 0.5 s gives 5. At least 2, so one swing lies between
  // the two zero points.
  int count = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 0) * std::max(seconds, 0.0f))));
  auto points = std::make_shared<std::vector<Vector3>>();
  points->reserve(static_cast<std::size_t>(count) + 1);
  points->push_back({});
  for (int i = 1; i < count; ++i) {
    float fade = static_cast<float>(count - i + 1) / static_cast<float>(count);
    float sign = (i % 2 == 1) ? 1.0f : -backScale;
    float spread = 1.0f;
    if (randomness > 0.0f) {
      constexpr float DegToRad = 3.14159265358979f / 180.0f;
      // A random angle weakens the swing: 0 keeps it whole, 60 halves it, and beyond 90 it changes
      // direction.
      spread = std::cos(engine::Random::Range(0.0f, std::min(randomness, 180.0f)) * DegToRad);
    }
    points->push_back(kick * (fade * sign * spread));
  }
  points->push_back({});
  return points;
}

Vector3 AlongSwings(const std::vector<Vector3>& points, float progress) {
  float segments = static_cast<float>(points.size() - 1);
  float at = std::clamp(progress, 0.0f, 1.0f) * segments;
  // Six points at progress 0.5 give position 2.5, halfway from point 2 to point 3. Progress 1
  // lands on the last point, which begins no segment, so the cap uses the last segment with
  // `within` at 1. The list needs two points or more.
  std::size_t index = std::min(static_cast<std::size_t>(at), points.size() - 2);
  float within = at - static_cast<float>(index);
  return Vector3::Lerp(points[index], points[index + 1], within);
}

} // namespace

TweenerPtr<Vector3> TransformTweens::MoveLocal(Transform* t, Vector3 to, float seconds) {
  return Make<Vector3>(
      t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, seconds);
}

TweenerPtr<Vector3> TransformTweens::Move(Transform* t, Vector3 worldTo, float seconds) {
  return Make<Vector3>(
      t, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, worldTo, seconds);
}

TweenerPtr<float> TransformTweens::MoveLocalX(Transform* t, float to, float seconds) {
  return Make<float>(
      t, [t] { return t->LocalPosition().x; },
      [t](float x) {
        // Read afresh on each write, so tweens on the other axes can run at the same time.
        Vector3 p = t->LocalPosition();
        t->SetLocalPosition({x, p.y, p.z});
      },
      to, seconds);
}

TweenerPtr<float> TransformTweens::MoveLocalY(Transform* t, float to, float seconds) {
  return Make<float>(
      t, [t] { return t->LocalPosition().y; },
      [t](float y) {
        Vector3 p = t->LocalPosition();
        t->SetLocalPosition({p.x, y, p.z});
      },
      to, seconds);
}

TweenerPtr<float> TransformTweens::MoveX(Transform* t, float worldTo, float seconds) {
  return Make<float>(
      t, [t] { return t->Position().x; },
      [t](float x) {
        Vector3 p = t->Position();
        t->SetPosition({x, p.y, p.z});
      },
      worldTo, seconds);
}

TweenerPtr<Vector3> TransformTweens::Scale(Transform* t, Vector3 to, float seconds) {
  return Make<Vector3>(
      t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, seconds);
}

TweenerPtr<Vector3> TransformTweens::Scale(Transform* t, float uniformTo, float seconds) {
  return Scale(t, Vector3{uniformTo, uniformTo, uniformTo}, seconds);
}

TweenerPtr<Vector3> TransformTweens::RotateLocal(Transform* t, Vector3 eulerTo, float seconds, RotateMode mode) {
  auto tween = Make<Vector3>(
      t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); }, eulerTo, seconds);
  // Fast drops whole turns: 0 to 720 does not move. Without the adjuster the numbers stand, and
  // that is two full turns.
  if (mode == RotateMode::Fast) {
    tween->SetEndsAdjuster(ShortestWay);
  }
  return tween;
}

TweenerPtr<Vector3> TransformTweens::Rotate(Transform* t, Vector3 worldEulerTo, float seconds, RotateMode mode) {
  auto tween = Make<Vector3>(
      t, [t] { return t->EulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, worldEulerTo, seconds);
  if (mode == RotateMode::Fast) {
    tween->SetEndsAdjuster(ShortestWay);
  }
  return tween;
}

TweenerPtr<Vector3> TransformTweens::PunchScale(Transform* t, Vector3 punch, float seconds, int vibrato,
                                                float elasticity) {
  auto swings = Swings(punch, seconds, vibrato, std::clamp(elasticity, 0.0f, 1.0f), 0.0f);
  auto tween = Make<Vector3>(
      t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, Vector3{}, seconds);
  // Does not use the zero target given to Make. The last offset is zero, so the scale ends where
  // it started.
  tween->SetEvaluator([swings](const Vector3& start, float p) { return start + AlongSwings(*swings, p); });
  // The offsets already shape the motion; the default OutQuad would crowd the swings towards the
  // beginning.
  tween->SetEase(Ease::Linear);
  return tween;
}

TweenerPtr<Vector3> TransformTweens::ShakeRotation(Transform* t, float seconds, float strength, int vibrato,
                                                   float randomness) {
  // Turns about z only, with backward swings at full strength: strength 10, 5 segments and no
  // randomness give 10, -8, 6, -4, 0.
  auto swings = Swings(Vector3{0.0f, 0.0f, strength}, seconds, vibrato, 1.0f, randomness);
  auto tween = Make<Vector3>(
      t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 e) { t->SetLocalEulerAngles(e); }, Vector3{}, seconds);
  tween->SetEvaluator([swings](const Vector3& start, float p) { return start + AlongSwings(*swings, p); });
  tween->SetEase(Ease::Linear);
  return tween;
}

} // namespace platform::tween

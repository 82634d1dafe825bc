/*
 * Buffers timestamped poses and replays them with a delay, so that uneven message arrival shows as
 * steady motion. OnSerializeNetworkView puts a pose into slot 0 and resets the clock, and DoUpdate
 * advances that clock between messages and looks up the pose for the delayed moment. Slots are
 * ordered by arrival, newest first, and entries from slotsUsed onward are not read by DoUpdate.
 * The last target and speed outlive a step, so the body keeps closing in when the buffer has
 * nothing newer to offer.
 */
#include "foundation/synchronization/MovementInterpolation.h"

#include "foundation/synchronization/TransformInterpolation.h"

#include <algorithm>

namespace Common::Synchronization {
namespace {

constexpr float MIN_STATE_SPACING = 0.0001f;

float Fraction(float time, const InterpolationState& older, const InterpolationState& newer) {
  const float span = newer.Timestamp - older.Timestamp;
  // A span that is tiny, zero or negative yields 0, which selects the older state and avoids
  // dividing by zero when both arguments are the same slot.
  return span > MIN_STATE_SPACING ? (time - older.Timestamp) / span : 0.0f;
}

} // namespace

MovementInterpolation::MovementInterpolation(engine::Transform* body, float playback, float maxDistance, float maxSpeed,
                                             int stateCount)
    : bodyTransform(body), states(static_cast<std::size_t>(std::max(stateCount, 1))), playbackTime(playback),
      maxInterpolationDistance(maxDistance), maxInterpolationSpeed(maxSpeed) {}

void MovementInterpolation::OnSerializeNetworkView(engine::Vector3 position, engine::Quaternion rotation,
                                                   float messageTime, int pingMilliseconds) {
  // Shifting backward from the end keeps overlapping slots intact; the oldest state falls out and
  // slot 0 is free to overwrite.
  std::move_backward(states.begin(), states.end() - 1, states.end());
  // A message stamped 10.0 with a ping of 100 ms sets the clock to 9.9; with a playback delay of
  // 0.2 the next lookup is around 9.7.
  serverTime = messageTime - static_cast<float>(pingMilliseconds) / 1000.0f;
  states.front() = InterpolationState{messageTime, position, rotation};
  slotsUsed = std::min(slotsUsed + 1, static_cast<int>(states.size()));
}

void MovementInterpolation::DoUpdate(float fixedDeltaTime) {
  // The clock runs even when the body is gone, so it comes before the null check.
  serverTime += fixedDeltaTime;
  engine::Transform* body = bodyTransform.Get();
  if (body == nullptr) {
    return;
  }
  const float playbackMoment = serverTime - playbackTime;
  // Nothing received yet: there is no target to go to.
  if (slotsUsed > 0 && states.front().Timestamp > playbackMoment) {
    int i = 0;
    // Stops at the newest state that is not later than the playback moment, or at the oldest used
    // one if all are later; the fraction is then negative and gets clamped to 0.
    while (i < slotsUsed - 1 && states[static_cast<std::size_t>(i)].Timestamp > playbackMoment) {
      ++i;
    }
    const InterpolationState& older = states[static_cast<std::size_t>(i)];
    const InterpolationState* newer = &states[static_cast<std::size_t>(std::max(i - 1, 0))];
    float f = Fraction(playbackMoment, older, *newer);
    // Near the end of a segment the target moves one state further on: with states at 10.0, 10.1
    // and 10.2 and a moment of 10.095, the fraction goes from 0.95 to 0.475 of the longer span.
    if (f > 0.9f) {
      newer = &states[static_cast<std::size_t>(std::max(i - 2, 0))];
      f = Fraction(playbackMoment, older, *newer);
    }
    const engine::Vector3 targetPosition =
        TransformInterpolation::InterpolatePosition(older.Position, newer->Position, f);
    const engine::Quaternion targetRotation =
        TransformInterpolation::InterpolateRotation(older.BodyRotation, newer->BodyRotation, f);
    const float distance = engine::Vector3::Distance(body->Position(), targetPosition);
    speed = fixedDeltaTime > 0.0f ? std::min(distance / fixedDeltaTime, maxInterpolationSpeed) : 0.0f;
    if (distance > maxInterpolationDistance) {
      body->SetPosition(targetPosition);
      body->SetRotation(newer->BodyRotation);
    } else {
      body->SetRotation(targetRotation);
    }
    destinationPosition = targetPosition;
  }
  const engine::Vector3 position = body->Position();
  // The product is the share of the remaining gap to close: a gap of 2 in a 0.02 step caps speed
  // at 11, so 0.22 of the gap is covered. Before the first usable state speed is 0 and the body
  // stays put.
  body->SetPosition(position + (destinationPosition - position) * (speed * fixedDeltaTime));
}

void MovementInterpolation::Clear() {
  slotsUsed = 0;
  std::fill(states.begin() + 1, states.end(), states.front());
}

} // namespace Common::Synchronization

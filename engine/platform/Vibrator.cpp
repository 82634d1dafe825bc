/*
 * Turns each vibration or cancel request into a record appended to one list, in call order,
 * without driving any hardware. Requests are recorded whatever HasVibrator says, so callers that
 * care must ask first.
 */
#include "engine/platform/Vibrator.h"

#include "engine/core/StaticResets.h"

namespace engine {
namespace {

struct State {
  bool hasVibrator = false;
  std::vector<VibrationCall> calls;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = StaticResets::Register("Vibrator", [] { Vibrator::Reset(); });

} // namespace

void Vibrator::Vibrate() { Get().calls.push_back(VibrationCall{}); }

void Vibrator::Vibrate(long long milliseconds) {
  VibrationCall call;
  call.kind = VibrationCall::Kind::Milliseconds;
  call.milliseconds = milliseconds;
  Get().calls.push_back(std::move(call));
}

// The pattern is copied, so the caller may change or free its own afterwards; neither it nor the
// repeat index is checked.
void Vibrator::Vibrate(const std::vector<long long>& pattern, int repeat) {
  VibrationCall call;
  call.kind = VibrationCall::Kind::Pattern;
  call.pattern = pattern;
  call.repeat = repeat;
  Get().calls.push_back(std::move(call));
}

// Adds a record of its own; earlier requests stay in the list.
void Vibrator::Cancel() {
  VibrationCall call;
  call.kind = VibrationCall::Kind::Cancel;
  Get().calls.push_back(std::move(call));
}

bool Vibrator::HasVibrator() { return Get().hasVibrator; }
void Vibrator::SetHasVibrator(bool value) { Get().hasVibrator = value; }
const std::vector<VibrationCall>& Vibrator::Calls() { return Get().calls; }
void Vibrator::Reset() { Get() = State{}; }

} // namespace engine

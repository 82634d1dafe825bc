#include "engine/time/GameClock.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

double GameClock::Now() { return hasInstant ? instant : Time::TimeSinceStart(); }

double GameClock::AtRealTime(double unscaledSeconds) {
  const double frameEnd = Time::TimeSinceStart();
  const double realEnd = Time::UnscaledTime();
  const double realStep = Time::UnscaledDeltaTime();
  if (realStep <= 0.0 || !std::isfinite(unscaledSeconds)) {
    return frameEnd;
  }
  // Inside the frame the scaled step is spread evenly over the real one (it may have been bent
  // towards the song, so the time scale alone would not do).
  const double before = std::clamp(realEnd - unscaledSeconds, 0.0, realStep);
  return frameEnd - before / realStep * Time::DeltaTime();
}

GameClock::Instant::Instant(double gameTime) : hadOuter(hasInstant), outer(instant) {
  hasInstant = true;
  instant = gameTime;
}

GameClock::Instant::~Instant() {
  hasInstant = hadOuter;
  instant = outer;
}

void GameClock::Follow(const AudioSource* source, double gameTimeAtZero) {
  if (source != followed) {
    rate = 1.0;
  }
  followed = source;
  anchor = gameTimeAtZero;
}

void GameClock::StopFollowing(const AudioSource* source) {
  if (source == nullptr || source == followed) {
    followed = nullptr;
  }
}

bool GameClock::Steers(double gameTime, double& gap) {
  if (followed == nullptr || AudioSystem::Clock() != AudioClock::Device || Time::TimeScale() <= 0.0f ||
      !followed->IsPlaying() || followed->Loop() || followed->Clip() == nullptr) {
    return false;
  }
  const double heard = static_cast<double>(followed->GetTime()) - AudioSystem::OutputLatency();
  gap = gameTime - (anchor + heard);
  return std::isfinite(gap);
}

double GameClock::Drift() {
  double gap = 0.0;
  return Steers(Time::TimeSinceStart(), gap) ? gap : 0.0;
}

float GameClock::Steer(float scaledDelta) {
  double gap = 0.0;
  const double step = scaledDelta;
  if (step <= 0.0 || !Steers(Time::TimeSinceStart() + step * rate, gap)) {
    return scaledDelta;
  }
  if (std::abs(gap) >= JumpSeconds) {
    Debug::LogWarning("Game clock: " + std::to_string(static_cast<int>(std::lround(gap * 1000.0))) +
                      " ms off the music; it is set to the music at once");
    return static_cast<float>(std::max(step * rate - gap, 0.0));
  }
  // A proportional pull on the gap, and the song's pace against the frame clock learnt from what
  // is left over (a device whose clock runs fast or slow leaves no lasting gap). The pace only
  // learns while the pull is not at its limit, so a stall does not wind it up.
  const double limit = MaxSlew * step;
  const double pull = gap * std::min(1.0, step / SettleSeconds);
  if (std::abs(pull) < limit) {
    rate = std::clamp(rate - gap * step / (4.0 * SettleSeconds * SettleSeconds), 1.0 - MaxSlew, 1.0 + MaxSlew);
  }
  return static_cast<float>(std::max(step * rate - std::clamp(pull, -limit, limit), 0.0));
}

void GameClock::Reset() {
  followed = nullptr;
  anchor = 0.0;
  rate = 1.0;
  hasInstant = false;
  instant = 0.0;
}

static const bool registered = StaticResets::Register("GameClock", [] { GameClock::Reset(); });

} // namespace engine

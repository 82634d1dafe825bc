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
  if (step <= 0.0 || !Steers(Time::TimeSinceStart() + step, gap)) {
    return scaledDelta;
  }
  if (std::abs(gap) >= JumpSeconds) {
    Debug::LogWarning("Game clock: " + std::to_string(static_cast<int>(std::lround(gap * 1000.0))) +
                      " ms off the music; it is set to the music at once");
    return static_cast<float>(std::max(step - gap, 0.0));
  }
  const double limit = MaxSlew * step;
  const double correction = std::clamp(gap * std::min(1.0, step / SettleSeconds), -limit, limit);
  return static_cast<float>(step - correction);
}

void GameClock::Reset() {
  followed = nullptr;
  anchor = 0.0;
  hasInstant = false;
  instant = 0.0;
}

static const bool registered = StaticResets::Register("GameClock", [] { GameClock::Reset(); });

} // namespace engine

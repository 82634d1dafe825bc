#pragma once

namespace engine {

class AudioSource;

// The one clock a battle runs on: scaled game time (Time::TimeSinceStart), with two additions.
//
// The moment being handled. Code that runs in a frame usually handles "now", the frame's time;
// but a timer that was due earlier in the frame handles its due time, and a pointer event handles
// the moment the player touched. Now() returns that moment, so whoever starts a clock or reads one
// inside such a callback gets the true instant rather than the frame's.
//
// Following a song. While a followed source plays on the device clock, each frame's scaled step
// is bent so that game time tracks the song as the player hears it (the source's position minus
// the output latency the front end reports). The bend is a gentle slew: markers never jump, and
// a stall or a device running slightly fast or slow leaves no lasting gap. Headless (frame-loop
// audio clock), paused, or with time scale 0, game time runs on the frame clock as before.
// Main thread only.
class GameClock {
public:
  // The moment being handled, on scaled game time.
  static double Now();
  // Scaled game time at a moment of the real-time clock (Time::UnscaledTime scale) inside the
  // frame being handled: clamped between the previous frame's time and this frame's.
  static double AtRealTime(double unscaledSeconds);

  // Marks the moment being handled for its lifetime (nested scopes restore the outer one).
  class Instant {
  public:
    explicit Instant(double gameTime);
    ~Instant();
    Instant(const Instant&) = delete;
    Instant& operator=(const Instant&) = delete;

  private:
    bool hadOuter = false;
    double outer = 0.0;
  };

  // Game time follows `source` from now on: game time `gameTimeAtZero` is the song's position 0
  // as heard. Replaces a song followed before.
  static void Follow(const AudioSource* source, double gameTimeAtZero);
  // Ends following (only this source, when given).
  static void StopFollowing(const AudioSource* source = nullptr);
  static bool IsFollowing() { return followed != nullptr; }
  // Game time minus where the heard song puts it, in seconds (0 when nothing steers).
  static double Drift();

  // The frame loop's step: the frame's scaled delta, bent towards the song when it steers.
  static float Steer(float scaledDelta);

  // Slew limit: the pull on a gap, and the learnt pace of the song, stay within this share of the
  // frame clock.
  static constexpr double MaxSlew = 0.1;
  // Seconds over which a gap is taken out (the slew limit permitting).
  static constexpr double SettleSeconds = 0.1;
  // A gap this large is closed at once (logged): the song was moved, not drifted.
  static constexpr double JumpSeconds = 1.0;

  static void Reset();

private:
  // True when the followed source sets the pace this frame; `gap` is how far game time at
  // `gameTime` is ahead of the heard song.
  static bool Steers(double gameTime, double& gap);

  static inline const AudioSource* followed = nullptr;
  static inline double anchor = 0.0;
  // The song's pace against the frame clock, as learnt while following it.
  static inline double rate = 1.0;
  static inline bool hasInstant = false;
  static inline double instant = 0.0;
};

} // namespace engine

/*
 * Works out how long a frame may last and sleeps until the next is due. Ceiling turns the rates
 * into frames a second, EndFrame keeps a running deadline from it, and EndIdleFrame drops that
 * deadline after its wait.
 */
#include "frontend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace frontend::sdl {

FramePacer::FramePacer(Pacing pacing)
    : FramePacer(
          pacing, [] { return Clock::now(); }, [](Clock::time_point until) { std::this_thread::sleep_until(until); }) {}

FramePacer::FramePacer(Pacing pacing, NowFunction now, SleepFunction sleepUntil)
    : pacing(pacing), now(std::move(now)), sleepUntil(std::move(sleepUntil)) {}

// With a target of 120 on a 60 Hz display this gives 120 headless, 60 for Immediate and 75 for
// VSync (60 * 1.25).
double FramePacer::Ceiling(const FrameRates& rates) {
  const double target = rates.Target > 0 ? rates.Target : DefaultFrameRate;
  switch (rates.Present) {
  case Presentation::Headless: return target;
  case Presentation::Immediate:
    return std::min(target, static_cast<double>(rates.Display > 0 ? rates.Display : DesktopFrameRate));
  case Presentation::VSync:
    return std::min(target, rates.Display > 0 ? rates.Display * VSyncHeadroom : DesktopFrameRate);
  }
  return target;
}

void FramePacer::EndFrame(const FrameRates& rates) {
  if (pacing == Pacing::FixedStep) {
    return;
  }
  const auto interval =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Ceiling(rates)));
  const Clock::time_point time = now();
  // At 100 frames a second and a deadline of 100 ms, the next is 110 ms. Arriving at 115 skips the
  // sleep but keeps 110, so the following frame is due at 120; arriving at 121 restarts from 121.
  Clock::time_point next = started ? due + interval : time + interval;
  // More than a frame behind (a stall, a slow frame, a debugger): start again from here rather
  // than run a burst of frames to make up for it.
  if (time > next + interval) {
    next = time;
  }
  started = true;
  due = next;
  if (next > time) {
    sleepUntil(next);
  }
}

void FramePacer::EndIdleFrame() {
  if (pacing == Pacing::FixedStep) {
    return;
  }
  sleepUntil(now() + BackgroundWait);
  started = false;
}

} // namespace frontend::sdl

#include "platform/rx/MainThreadScheduler.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/time/GameClock.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace platform::rx {
namespace {

// Frame steps are floats summed into a double clock, so a timer of exactly the stepped time can
// miss by a rounding error; this much early still counts as due.
constexpr double DueTolerance = 1e-5;

struct Timer {
  std::function<void()> action;
  double due = 0.0;
  double period = -1.0; // below 0: one-shot
  long long sequence = 0;
  long long armedFrame = 0;
  TimeKind kind = TimeKind::Scaled;
  bool cancelled = false;
};

class TimerHandle final : public IDisposable {
public:
  explicit TimerHandle(std::weak_ptr<Timer> t) : timer(std::move(t)) {}
  void Dispose() override {
    if (auto t = timer.lock()) {
      t->cancelled = true;
      // Frees what the action captured now, not when the list is next compacted.
      t->action = nullptr;
    }
  }

private:
  std::weak_ptr<Timer> timer;
};

struct SchedulerState {
  std::vector<std::shared_ptr<Timer>> timers;
  std::vector<std::shared_ptr<Timer>> due; // scratch, kept to avoid allocating per frame
  long long nextSequence = 1;
  bool running = false;
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

bool installed = false;

DisposablePtr Add(double delay, double period, std::function<void()> action, TimeKind kind) {
  if (!action) {
    engine::Debug::LogWarning("MainThreadScheduler: a timer without an action was ignored");
    return std::make_shared<TimerHandle>(std::weak_ptr<Timer>{});
  }
  if (!std::isfinite(delay)) {
    engine::Debug::LogError("MainThreadScheduler: a timer delay must be a finite number; it runs on the next frame");
    delay = 0.0;
  }
  auto timer = std::make_shared<Timer>();
  timer->action = std::move(action);
  // Counted from the moment being handled: a timer armed by a late timer or by a touch keeps
  // its true distance from that moment.
  const double from = kind == TimeKind::Scaled ? engine::GameClock::Now() : MainThreadScheduler::Now(kind);
  timer->due = from + std::max(delay, 0.0);
  timer->period = period;
  timer->sequence = State().nextSequence++;
  timer->armedFrame = engine::Time::FrameCount();
  timer->kind = kind;
  State().timers.push_back(timer);
  return std::make_shared<TimerHandle>(timer);
}

} // namespace

void MainThreadScheduler::EnsureInstalled() {
  if (installed) {
    return;
  }
  installed = true;
  engine::Engine::SetFrameHook(engine::FramePhase::Timers, "platform.rx.MainThreadScheduler",
                               [] { MainThreadScheduler::RunDueTimers(); });
}

DisposablePtr MainThreadScheduler::Schedule(float delaySeconds, std::function<void()> action, TimeKind kind) {
  EnsureInstalled();
  return Add(delaySeconds, -1.0, std::move(action), kind);
}

DisposablePtr MainThreadScheduler::SchedulePeriodic(float periodSeconds, std::function<void()> action, TimeKind kind) {
  EnsureInstalled();
  double period = std::isfinite(periodSeconds) ? std::max(static_cast<double>(periodSeconds), 0.0) : 0.0;
  return Add(period, period, std::move(action), kind);
}

double MainThreadScheduler::Now(TimeKind kind) {
  return kind == TimeKind::Scaled ? engine::Time::TimeSinceStart() : engine::Time::UnscaledTime();
}

int MainThreadScheduler::PendingCount() {
  int count = 0;
  for (const auto& timer : State().timers) {
    if (!timer->cancelled) {
      ++count;
    }
  }
  return count;
}

void MainThreadScheduler::RunDueTimers() {
  SchedulerState& state = State();
  if (state.running) {
    return;
  }
  state.running = true;
  const long long frame = engine::Time::FrameCount();
  const double scaledNow = Now(TimeKind::Scaled);
  const double realNow = Now(TimeKind::Realtime);
  auto lateness = [&](const Timer& t) { return (t.kind == TimeKind::Scaled ? scaledNow : realNow) - t.due; };

  state.due.clear();
  for (const auto& timer : state.timers) {
    if (!timer->cancelled && timer->armedFrame < frame && lateness(*timer) >= -DueTolerance) {
      state.due.push_back(timer);
    }
  }
  // Earliest due first (both clocks compared by how late they are), ties in scheduling order.
  std::sort(state.due.begin(), state.due.end(), [&](const auto& a, const auto& b) {
    double la = lateness(*a);
    double lb = lateness(*b);
    if (la != lb) {
      return la > lb;
    }
    return a->sequence < b->sequence;
  });

  for (auto& timer : state.due) {
    // An earlier action of this frame may have disposed it.
    if (timer->cancelled) {
      continue;
    }
    if (timer->period < 0.0) {
      timer->cancelled = true;
      auto action = std::move(timer->action);
      timer->action = nullptr;
      // The action handles its due time, not the frame's.
      const engine::GameClock::Instant dueAt(timer->kind == TimeKind::Scaled ? timer->due : scaledNow);
      engine::SafeInvoke("scheduled action", action);
    } else {
      double now = timer->kind == TimeKind::Scaled ? scaledNow : realNow;
      timer->due += timer->period;
      if (timer->due <= now) {
        timer->due = now + timer->period;
      }
      timer->armedFrame = frame;
      // A copy: the action may dispose its own timer, which clears the stored one.
      auto action = timer->action;
      engine::SafeInvoke("periodic action", action);
    }
  }
  state.due.clear();
  std::erase_if(state.timers, [](const auto& t) { return t->cancelled; });
  state.running = false;
}

void MainThreadScheduler::Reset() {
  SchedulerState& state = State();
  for (auto& timer : state.timers) {
    timer->cancelled = true;
    timer->action = nullptr;
  }
  state.timers.clear();
  // A reset from inside a timer's action leaves the running pass its list; everything in it is
  // cancelled already.
  if (!state.running) {
    state.due.clear();
  }
  state.nextSequence = 1;
}

static const bool registered =
    engine::StaticResets::Register("MainThreadScheduler", [] { MainThreadScheduler::Reset(); });

} // namespace platform::rx

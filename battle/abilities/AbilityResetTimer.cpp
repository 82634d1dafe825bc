#include "battle/abilities/AbilityResetTimer.h"

#include "battle/abilities/IAbilityHost.h"
#include "platform/rx/MainThreadScheduler.h"

#include <utility>

namespace Marivel {

namespace {

// The scheduler's handle plus the finished mark, so that disposing it through the battle's timer
// set also tells the ability that nothing is pending any more.
class ResetHandle final : public platform::rx::IDisposable {
public:
  ResetHandle(platform::rx::DisposablePtr inner, std::shared_ptr<bool> finished)
      : timer(std::move(inner)), finished(std::move(finished)) {}
  void Dispose() override {
    *finished = true;
    if (timer) {
      timer->Dispose();
      timer.reset();
    }
  }

private:
  platform::rx::DisposablePtr timer;
  std::shared_ptr<bool> finished;
};

} // namespace

void AbilityResetTimer::Arm(IAbilityHost& host, float seconds, std::function<void()> onElapsed) {
  Cancel();
  auto done = std::make_shared<bool>(false);
  auto scheduled = platform::rx::MainThreadScheduler::Schedule(
      seconds,
      [done, action = std::move(onElapsed)] {
        *done = true;
        if (action) {
          action();
        }
      },
      platform::rx::TimeKind::Scaled);
  timer = std::make_shared<ResetHandle>(std::move(scheduled), done);
  finished = std::move(done);
  // Bound to the battle: disposing the battle cancels the switch-off with it.
  host.BattleTimers().Add(timer);
}

void AbilityResetTimer::Cancel() {
  if (timer) {
    timer->Dispose();
  }
  timer.reset();
  finished.reset();
}

bool AbilityResetTimer::IsPending() const { return finished && !*finished; }

} // namespace Marivel

#include "foundation/timer/GlobalTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "engine/time/Clock.h"
#include "foundation/timer/GlobalTimerHelper.h"

#include <algorithm>
#include <vector>

namespace Marivel {
namespace {

struct GlobalTimerState {
  Common::Event<> onTickEvent;
  Common::Event<GlobalTimerEventType, GlobalTimer::TimeSpan> onTimeSpanTickEvent;
  engine::Ref<GlobalTimerHelper> globalTimerHelper;
  // In registration order.
  std::vector<std::shared_ptr<GlobalTimerEvent>> events;
};

GlobalTimerState& State() {
  static GlobalTimerState state;
  return state;
}

} // namespace

void GlobalTimer::EnsureStarted() {
  GlobalTimerState& state = State();
  if (state.globalTimerHelper) {
    return;
  }
  // Also taken when the helper object was destroyed: the timer makes a new one rather than
  // falling silent for the rest of the run.
  engine::GameObject* object = engine::GameObject::Create("GlobalTimerHelper");
  engine::GameObject::DontDestroyOnLoad(object);
  auto* helper = object->AddComponent<GlobalTimerHelper>();
  helper->OnTickEvent.Add([] { GlobalTimer::Tick(); });
  state.globalTimerHelper = helper;
}

void GlobalTimer::RegisterEvent(GlobalTimerEventType type, TimePoint targetDateTimeUtc,
                                std::function<void()> callback) {
  EnsureStarted();
  auto& events = State().events;
  if (type != GlobalTimerEventType::None) {
    for (const auto& existing : events) {
      if (existing->Type() == type) {
        return;
      }
    }
  }
  events.push_back(std::make_shared<GlobalTimerEvent>(type, targetDateTimeUtc, std::move(callback)));
}

void GlobalTimer::RemoveEventByType(GlobalTimerEventType type) {
  EnsureStarted();
  auto& events = State().events;
  for (auto i = events.size(); i-- > 0;) {
    if (events[i]->Type() == type) {
      events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::shared_ptr<GlobalTimerEvent> GlobalTimer::GetEventByType(GlobalTimerEventType type) {
  EnsureStarted();
  for (const auto& event : State().events) {
    if (event->Type() == type) {
      return event;
    }
  }
  return nullptr;
}

Common::Event<>& GlobalTimer::OnTickEvent() {
  EnsureStarted();
  return State().onTickEvent;
}

Common::Event<GlobalTimerEventType, GlobalTimer::TimeSpan>& GlobalTimer::OnTimeSpanTickEvent() {
  EnsureStarted();
  return State().onTimeSpanTickEvent;
}

void GlobalTimer::Tick() {
  GlobalTimerState& state = State();
  // Callbacks may register and remove events while we walk, so the walk goes over a copy taken
  // now: events added during the tick wait for the next one, and an event removed by an earlier
  // callback is skipped instead of run.
  const std::vector<std::shared_ptr<GlobalTimerEvent>> snapshot = state.events;
  for (auto i = snapshot.size(); i-- > 0;) {
    const std::shared_ptr<GlobalTimerEvent>& event = snapshot[i];
    auto live = std::find(state.events.begin(), state.events.end(), event);
    if (live == state.events.end()) {
      continue;
    }
    const TimePoint now = engine::Clock::UtcNow();
    if (now >= event->TargetDateTimeUtc()) {
      // Out of the list before the callback runs, so the callback may register its successor.
      state.events.erase(live);
      // A copy: the callback may replace itself through SetCallback while it runs.
      if (const GlobalTimerEvent::Action callback = event->Callback()) {
        engine::SafeInvoke("GlobalTimer event callback", callback);
      }
    } else if (state.onTimeSpanTickEvent.HasSubscribers()) {
      state.onTimeSpanTickEvent.Invoke(event->Type(), event->TargetDateTimeUtc() - now);
    }
  }
  state.onTickEvent.Invoke();
}

void GlobalTimer::Reset() {
  GlobalTimerState& state = State();
  if (GlobalTimerHelper* helper = state.globalTimerHelper.Get()) {
    engine::Object::DestroyImmediate(helper->gameObject());
  }
  state = GlobalTimerState{};
}

namespace {
const bool registered = engine::StaticResets::Register("GlobalTimer", [] { GlobalTimer::Reset(); });
} // namespace

} // namespace Marivel

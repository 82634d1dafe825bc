/*
 * Turns a sorted list of events into main-thread timers, all measured from one moment. The
 * constructor fixes the order, and a start call stores its time base, sets the events' indexes and
 * queues a timer for each event plus the closing ones. DueTime reads the same stored base, so its
 * answers belong to the latest start. Starting after a break only cuts out a range and passes it
 * to the general start. The timers call back into this object and must not outlive it.
 */
#include "battle/dispatch/EventsDispatcher.h"

#include "engine/time/GameClock.h"
#include "platform/rx/MainThreadScheduler.h"

#include <algorithm>

namespace Marivel {
namespace {

// Phases take no running index, and the time base comes from the first event that is not one.
bool IsPhase(const EventModel& e) {
  return e.EventType() == EventTypes::Break || e.EventType() == EventTypes::Showtime;
}

} // namespace

EventsDispatcher::EventsDispatcher(std::vector<EventModelPtr> events_, std::shared_ptr<const GameLevel> stageInfo_)
    : stageInfo(std::move(stageInfo_)), disposables(std::make_unique<platform::rx::CompositeDisposable>()) {
  // Null entries are dropped here because the sort and the loops over the events dereference each
  // entry unchecked.
  for (auto& e : events_) {
    if (e != nullptr) {
      events.push_back(std::move(e));
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const EventModelPtr& a, const EventModelPtr& b) { return a->SpawnDelay() < b->SpawnDelay(); });
}

EventsDispatcher::~EventsDispatcher() { Dispose(); }

// The spawn delay is shifted so that the first non-phase event sits at timeOffset, then moved
// earlier by the lead. With offset 3, first delay 2, spawn delay 5 and lifetime 1.5 the result is
// 3 - 2 + 5 - 1.5 - 0.7 + 0.1 = 3.9. It can be negative for early events.
float EventsDispatcher::GetSpawnTime(float timeOffset, const EventModel& e, float firstEventSpawnDelay) {
  const float lead = e.EventType() == EventTypes::Break ? 1.0f : e.LifeTime();
  return timeOffset - firstEventSpawnDelay + e.SpawnDelay() - lead - 0.7f + 0.1f;
}

double EventsDispatcher::DueTime(const EventModel& e) const {
  // A negative spawn time counts as the moment of the start itself.
  return startedAt + std::max(static_cast<double>(GetSpawnTime(startOffset, e, startSpawnDelay)), 0.0);
}

void EventsDispatcher::StartDispatching(float timeOffset, std::function<void()> onStarted) {
  const std::vector<EventModelPtr> all = events;
  StartDispatching(all, timeOffset, std::move(onStarted));
}

void EventsDispatcher::StartDispatching(const std::vector<EventModelPtr>& list, float timeOffset,
                                        std::function<void()> onStarted) {
  using platform::rx::MainThreadScheduler;
  disposables = std::make_unique<platform::rx::CompositeDisposable>();
  // The timers below count from this moment (a start handled late in a frame keeps its own time).
  startedAt = engine::GameClock::Now();
  startOffset = timeOffset;
  startSpawnDelay = 0.0f;
  float lastSpawnTime = timeOffset;
  if (!list.empty()) {
    const EventModel* first = list.front().get();
    // A list holding nothing but phases falls back to its first entry as the time base.
    const EventModel* firstNonBreakEvent = first;
    for (const auto& e : list) {
      if (!IsPhase(*e)) {
        firstNonBreakEvent = e.get();
        break;
      }
    }
    const float firstSpawnDelay = firstNonBreakEvent->SpawnDelay();
    startSpawnDelay = firstSpawnDelay;
    if (onStarted) {
      disposables->Add(MainThreadScheduler::Schedule(timeOffset - firstSpawnDelay, std::move(onStarted)));
    }
    int index = 1;
    for (const auto& e : list) {
      lastSpawnTime = GetSpawnTime(timeOffset, *e, firstSpawnDelay);
      disposables->Add(MainThreadScheduler::Schedule(lastSpawnTime, [this, e] { EventCreated.Invoke(e); }));
      if (IsPhase(*e)) {
        // Numbering restarts after a phase: two plain events, a Break and another plain event get
        // 1, 2, 0, 1.
        e->SetIndex(0);
        index = 1;
      } else {
        e->SetIndex(index++);
      }
    }
  }
  // With an empty list the end is simply timeOffset. Otherwise a last event due at 3.9 with
  // lifetime 1.5 ends at 5.4.
  const float end = (list.empty() ? 0.0f : list.back()->LifeTime()) + lastSpawnTime;
  if (end > 0.0f) {
    disposables->Add(MainThreadScheduler::Schedule(end, [this] { LastEvent.Invoke(); }));
  }
  const float finishDelay = stageInfo != nullptr ? stageInfo->SessionParameters.qteFinishDelay : 2.5f;
  disposables->Add(MainThreadScheduler::Schedule(end + finishDelay, [this] {
    // Clearing comes before the event: a handler may start a new dispatch, and clearing afterwards
    // would cancel its timers.
    disposables->Clear();
    WorkCompleted.Invoke();
  }));
}

void EventsDispatcher::StartDispatchingAfterBreak(int brakeIndex, float timeOffset, std::function<void()> onStarted) {
  std::vector<int> breaks;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i]->EventType() == EventTypes::Break) {
      breaks.push_back(static_cast<int>(i));
    }
  }
  if (breaks.empty()) {
    StartDispatching(timeOffset, std::move(onStarted));
    return;
  }
  std::vector<EventModelPtr> range;
  const int count = static_cast<int>(breaks.size());
  if (brakeIndex >= 0 && brakeIndex < count) {
    // With breaks at positions 1 and 4, index 0 gives length 4 - 1 - 1 = 2, so positions 2 and 3.
    // For the last break, next clamps to the same break and the length of -1 clamps to 0.
    const int next = std::clamp(brakeIndex + 1, 0, count - 1);
    const int a = breaks[static_cast<std::size_t>(brakeIndex)];
    const int b = breaks[static_cast<std::size_t>(next)];
    const int length = std::clamp(b - a - 1, 0, static_cast<int>(events.size()));
    for (int i = a + 1; i < a + 1 + length && i < static_cast<int>(events.size()); ++i) {
      range.push_back(events[static_cast<std::size_t>(i)]);
    }
  }
  StartDispatching(range, timeOffset, std::move(onStarted));
}

void EventsDispatcher::Dispose() {
  if (disposables != nullptr) {
    disposables->Clear();
  }
}

int EventsDispatcher::GetBrakeCount() const {
  return static_cast<int>(std::count_if(events.begin(), events.end(),
                                        [](const EventModelPtr& e) { return e->EventType() == EventTypes::Break; }));
}

} // namespace Marivel

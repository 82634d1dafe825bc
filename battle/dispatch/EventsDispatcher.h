#pragma once

#include "battle/qte/EventModel.h"
#include "foundation/common/Event.h"
#include "platform/rx/CompositeDisposable.h"
#include "progression/levels/GameLevel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Marivel {

// The battle's event clock. It keeps the level's events sorted by SpawnDelay (equal delays in
// file order) and, once started, raises EventCreated for each event when its marker must appear,
// LastEvent when the last marker's time is over and WorkCompleted qteFinishDelay later. Every
// delay is a main-thread timer on scaled game time, so a time scale of 0 freezes the dispatch.
// Main thread only.
class EventsDispatcher : public platform::rx::IDisposable {
public:
  EventsDispatcher(std::vector<EventModelPtr> events, std::shared_ptr<const GameLevel> stageInfo);
  ~EventsDispatcher() override;
  EventsDispatcher(const EventsDispatcher&) = delete;
  EventsDispatcher& operator=(const EventsDispatcher&) = delete;

  const std::vector<EventModelPtr>& Events() const { return events; }

  void StartDispatching(float timeOffset, std::function<void()> onStarted);
  // Dispatches part of the list; a running dispatch is cancelled first.
  void StartDispatching(const std::vector<EventModelPtr>& eventsToDispatch, float timeOffset,
                        std::function<void()> onStarted);
  // The events between break number `brakeIndex` (from 0) and the next break; without breaks the
  // whole list; the last break or an index out of range gives an empty range.
  void StartDispatchingAfterBreak(int brakeIndex, float timeOffset, std::function<void()> onStarted);
  void StopDispatching() { Dispose(); }
  // Cancels every pending timer of the current dispatch.
  void Dispose() override;
  int GetBrakeCount() const;

  // When the event is due, on the scale of the dispatch call (seconds from it).
  static float GetSpawnTime(float timeOffset, const EventModel& e, float firstEventSpawnDelay);
  // When the current (or last) dispatch raises EventCreated for `e`, on game time: the schedule
  // every marker is measured against.
  double DueTime(const EventModel& e) const;

  Common::Event<> WorkCompleted;
  Common::Event<> LastEvent;
  Common::Event<EventModelPtr> EventCreated;

private:
  std::shared_ptr<const GameLevel> stageInfo;
  std::vector<EventModelPtr> events;
  std::unique_ptr<platform::rx::CompositeDisposable> disposables;
  // The current dispatch: its start on game time and its time base.
  double startedAt = 0.0;
  float startOffset = 0.0f;
  float startSpawnDelay = 0.0f;
};

} // namespace Marivel

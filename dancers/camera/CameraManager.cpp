/*
 * Runs the battle's cameras as a chain of timelines: an intro, then a repeating cycle, then a
 * finish. PlayTimeline starts each step and sets one timer for its end; OnTimelineFinished raises
 * the events and either plays the next of the cycle or closes the sequence. Starting any step
 * cancels the pending timer, so at most one step is waiting to end. Dispose blocks further steps
 * and destroys the rig.
 */
#include "dancers/camera/CameraManager.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/rx/MainThreadScheduler.h"

#include <string>

namespace Marivel::Camera {
namespace {

// Keeps order and length, null items included, so the cycles play in the order the info lists
// them.
template <typename T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& items) {
  std::vector<engine::Ref<T>> result;
  result.reserve(items.size());
  for (T* item : items) {
    result.emplace_back(item);
  }
  return result;
}

const char* RoleName(bool start, bool last) { return start ? "start" : (last ? "finish" : "cycle"); }

} // namespace

CameraManager::CameraManager(const CameraManagerInfo& info, ShowtimeProbe showtimeActive_)
    : idleCamera(info.IdleCamera), startTimeline(info.StartTimeline), finishTimeline(info.FinishTimeline),
      regularTimelines(Refs(info.RegularTimelines)), showtimeTimelines(Refs(info.ShowtimeTimelines)),
      vcams(Refs(info.Vcams)), cameraRig(info.CameraRig), showtimeActive(std::move(showtimeActive_)) {
  ResetTimelines();
  ToIdle();
}

// The timer's callback captures this, so it must not outlive the manager. The rig is destroyed by
// Dispose, not here.
CameraManager::~CameraManager() { CancelTimer(); }

float CameraManager::StartTimelineDuration() const {
  return startTimeline ? static_cast<float>(startTimeline->Duration()) : 0.0f;
}

void CameraManager::RestartSequence(Sequence sequence) {
  if (disposed) {
    return;
  }
  if (currentTimeline) {
    currentTimeline->Stop();
  }
  currentTimelineIndex = 0;
  currentShowtimeTimelineIndex = 0;
  if (sequence == Sequence::Next) {
    PlayNextTimeline();
  } else {
    PlayTimeline(startTimeline, Role::Start, Last::No);
  }
}

void CameraManager::FinishSequence() {
  if (!disposed) {
    PlayTimeline(finishTimeline, Role::Finish, Last::Yes);
  }
}

// With the timer gone neither the finished events nor the next step follow, even if the intro was
// still running.
void CameraManager::StopSequence() {
  CancelTimer();
  if (currentTimeline) {
    currentTimeline->Stop();
    SetTimelineActive(currentTimeline, false);
  }
}

void CameraManager::StartSequence() {
  if (!disposed) {
    PlayTimeline(startTimeline, Role::Start, Last::No);
  }
}

// Skips the intro, so IntroFinished is not raised, and continues from the current cycle positions,
// whereas RestartSequence sets them to 0.
void CameraManager::StartSequenceWithFirst() {
  if (!disposed) {
    PlayNextTimeline();
  }
}

void CameraManager::Dispose() {
  if (disposed) {
    return;
  }
  disposed = true;
  CancelTimer();
  if (engine::GameObject* rig = cameraRig.Get()) {
    engine::Object::Destroy(rig);
  }
}

void CameraManager::PlayTimeline(const engine::Ref<engine::PlayableDirector>& timeline, Role role, Last last) {
  SetTimelineActive(currentTimeline, false);
  currentTimeline = timeline;
  currentRole = role;
  CancelTimer();
  double duration = 0.0;
  if (timeline) {
    duration = timeline->Duration();
  } else {
    // The battle waits for the intro's and the finish's end: without the timeline they still end,
    // one frame later.
    engine::Debug::LogError(std::string("The camera's ") + RoleName(role == Role::Start, last == Last::Yes) +
                            " timeline is missing; its sequence step ends at once");
  }
  // One frame's time is added to the length: a timeline of 5 seconds at 0.02 per frame is ended
  // after 5.02.
  timer = platform::rx::MainThreadScheduler::Schedule(static_cast<float>(duration) + engine::Time::DeltaTime(),
                                                      [this, last] { OnTimelineFinished(last); });
  if (timeline) {
    SetTimelineActive(timeline, true);
    timeline->Stop();
    timeline->Play();
  }
}

// Showtime is asked about at each step, so a change takes effect when the current timeline ends.
// Each cycle has its own index, and the regular one resumes where it stopped; three timelines play
// as 0, 1, 2, 0. An empty cycle starts nothing and sets no timer, which ends the chain.
void CameraManager::PlayNextTimeline() {
  const bool showtime = showtimeActive && showtimeActive();
  auto& cycle = showtime ? showtimeTimelines : regularTimelines;
  int& index = showtime ? currentShowtimeTimelineIndex : currentTimelineIndex;
  if (cycle.empty()) {
    return;
  }
  if (index < 0 || index >= static_cast<int>(cycle.size())) {
    index = 0;
  }
  PlayTimeline(cycle[static_cast<std::size_t>(index)], Role::Cycle, Last::No);
  index = (index + 1) % static_cast<int>(cycle.size());
}

void CameraManager::OnTimelineFinished(Last last) {
  // The timer has fired; clearing it first keeps the next PlayTimeline from disposing it.
  timer = nullptr;
  if (currentRole == Role::Start) {
    IntroFinished.Invoke();
  }
  // Checked after the event because a handler of IntroFinished may have called Dispose.
  if (disposed) {
    return;
  }
  if (last == Last::No) {
    PlayNextTimeline();
  } else {
    SequenceFinished.Invoke();
  }
}

void CameraManager::ResetTimelines() {
  SetTimelineActive(startTimeline, false);
  SetTimelineActive(finishTimeline, false);
  for (const auto& timeline : regularTimelines) {
    SetTimelineActive(timeline, false);
  }
  for (const auto& timeline : showtimeTimelines) {
    SetTimelineActive(timeline, false);
  }
}

void CameraManager::ToIdle() {
  for (const auto& vcam : vcams) {
    engine::GameObject* object = vcam.Get();
    // The idle camera is left out so that it is not switched off only to be switched on again
    // below.
    if (object != nullptr && object->ActiveSelf() && object != idleCamera.Get()) {
      object->SetActive(false);
    }
  }
  SetTimelineActive(currentTimeline, false);
  if (engine::GameObject* idle = idleCamera.Get()) {
    idle->SetActive(true);
  }
}

void CameraManager::CancelTimer() {
  if (timer != nullptr) {
    timer->Dispose();
    timer = nullptr;
  }
}

// Accepts an unset reference, as on the first step, when there is no current timeline to switch
// off.
void CameraManager::SetTimelineActive(const engine::Ref<engine::PlayableDirector>& timeline, bool active) {
  if (engine::PlayableDirector* director = timeline.Get()) {
    if (engine::GameObject* object = director->gameObject()) {
      object->SetActive(active);
    }
  }
}

} // namespace Marivel::Camera

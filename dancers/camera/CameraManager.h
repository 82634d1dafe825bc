#pragma once

#include "battle/services/CameraManagerInfo.h"
#include "battle/services/ICameraManager.h"
#include "engine/core/Object.h"
#include "platform/rx/IDisposable.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class PlayableDirector;
} // namespace engine

namespace Marivel::Camera {

// The battle's camera director. It plays the start (intro) timeline, then the regular timelines one
// after another for the whole dance, its own cycle of showtime timelines while the local player's
// Showtime is active, and the finish timeline at the end. Each timeline is given its length plus
// one frame of game time (a main-thread timer), so a paused battle holds the camera too.
class CameraManager final : public ICameraManager {
public:
  // Whether the local player's Showtime is active (the first dancer's model); the battle
  // composition supplies it. Without one the regular cycle always plays.
  using ShowtimeProbe = std::function<bool()>;

  explicit CameraManager(const CameraManagerInfo& info, ShowtimeProbe showtimeActive = {});
  ~CameraManager() override;
  CameraManager(const CameraManager&) = delete;
  CameraManager& operator=(const CameraManager&) = delete;

  float StartTimelineDuration() const override;
  void RestartSequence(Sequence sequence) override;
  void FinishSequence() override;
  // Cancels the pending end of the current timeline and stops and switches it off.
  void StopSequence();
  void StartSequence();
  void StartSequenceWithFirst();
  // Destroys the camera rig and cancels the pending end of a timeline.
  void Dispose() override;

  void SetShowtimeProbe(ShowtimeProbe probe) { showtimeActive = std::move(probe); }
  // The timeline playing or played last; null before the first.
  engine::PlayableDirector* CurrentTimeline() const { return currentTimeline.Get(); }
  int CurrentTimelineIndex() const { return currentTimelineIndex; }
  int CurrentShowtimeTimelineIndex() const { return currentShowtimeTimelineIndex; }

private:
  enum class Role { None, Start, Cycle, Finish };
  enum class Last { No, Yes };

  void PlayTimeline(const engine::Ref<engine::PlayableDirector>& timeline, Role role, Last last);
  void PlayNextTimeline();
  void OnTimelineFinished(Last last);
  void ResetTimelines();
  void ToIdle();
  void CancelTimer();
  static void SetTimelineActive(const engine::Ref<engine::PlayableDirector>& timeline, bool active);

  engine::Ref<engine::GameObject> idleCamera;
  engine::Ref<engine::PlayableDirector> startTimeline;
  engine::Ref<engine::PlayableDirector> finishTimeline;
  std::vector<engine::Ref<engine::PlayableDirector>> regularTimelines;
  std::vector<engine::Ref<engine::PlayableDirector>> showtimeTimelines;
  std::vector<engine::Ref<engine::GameObject>> vcams;
  engine::Ref<engine::GameObject> cameraRig;
  ShowtimeProbe showtimeActive;
  engine::Ref<engine::PlayableDirector> currentTimeline;
  Role currentRole = Role::None;
  platform::rx::DisposablePtr timer;
  int currentTimelineIndex = 0;
  int currentShowtimeTimelineIndex = 0;
  bool disposed = false;
};

} // namespace Marivel::Camera

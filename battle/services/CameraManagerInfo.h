#pragma once

#include <utility>
#include <vector>

namespace engine {
class GameObject;
class PlayableDirector;
} // namespace engine

namespace Marivel {

// The inputs of the battle camera director, gathered by the game scene from its camera rig.
// Pointers are to scene objects that live as long as the rig.
struct CameraManagerInfo {
  CameraManagerInfo() = default;
  CameraManagerInfo(std::vector<engine::PlayableDirector*> regularTimelines,
                    std::vector<engine::PlayableDirector*> showtimeTimelines, std::vector<engine::GameObject*> vcams,
                    engine::PlayableDirector* startTimeline, engine::PlayableDirector* finishTimeline,
                    engine::GameObject* idleCamera, engine::GameObject* cameraRig)
      : RegularTimelines(std::move(regularTimelines)), ShowtimeTimelines(std::move(showtimeTimelines)),
        Vcams(std::move(vcams)), StartTimeline(startTimeline), FinishTimeline(finishTimeline), IdleCamera(idleCamera),
        CameraRig(cameraRig) {}

  std::vector<engine::PlayableDirector*> RegularTimelines;
  std::vector<engine::PlayableDirector*> ShowtimeTimelines;
  std::vector<engine::GameObject*> Vcams;
  engine::PlayableDirector* StartTimeline = nullptr;
  engine::PlayableDirector* FinishTimeline = nullptr;
  engine::GameObject* IdleCamera = nullptr;
  engine::GameObject* CameraRig = nullptr;
};

} // namespace Marivel

#pragma once

#include "battle/installer/GameInstallerStates.h"
#include "battle/installer/IGameInstaller.h"
#include "battle/showtime/BlackPlane.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/fsm/BaseFSM.h"
#include "foundation/ui/ViewersController.h"

#include <vector>

namespace Marivel {

// The component of the game-installer scene: it keeps the parts every battle shares (the HUD and
// the camera rig) across the load of the level's dance scene, registers the combo effects, the
// HUD and the camera director, makes this scene's black plane the registered one and loads the
// dance scene named by the application state. The scene's builder sets the fields before it
// wakes.
class GameInstaller final : public engine::Component, public IGameInstaller {
public:
  GameInstaller();
  ~GameInstaller() override = default;

  // Scene fields. `hudObject` is the HUD's root scene object (kept across scene loads).
  void SetBattleUIManager(IBattleUIManager* ui, engine::GameObject* hudObject) {
    battleUIManager = ui;
    battleUIObject = hudObject;
  }
  void SetCameraRig(engine::GameObject* object) { cameraRig = object; }
  void SetIdleCamera(engine::GameObject* object) { idleCamera = object; }
  void SetFinishTimeline(engine::PlayableDirector* director) { finishTimeline = director; }
  void SetStartTimeline(engine::PlayableDirector* director) { startTimeline = director; }
  void AddRegularTimeline(engine::PlayableDirector* director) { regularTimelines.emplace_back(director); }
  void SetShowtimeTimelinesParent(engine::Transform* parent) { showtimeTimelinesParent = parent; }
  void SetVcamsParent(engine::Transform* parent) { vcamsParent = parent; }
  void SetEffectHoldersParent(engine::Transform* parent) { effectHoldersParent = parent; }
  void SetViewersController(Common::GUI::ViewersController* controller) { viewersController = controller; }
  void SetBlackPlane(BlackPlane* plane) { blackPlane = plane; }

  IBattleUIManager* BattleUIManager() const override { return battleUIManager; }
  const Marivel::CameraManagerInfo& CameraManagerInfo() const override { return cameraManagerInfo; }
  void OnComboEffectsManagerCreated() override;
  void OnBattleUICreated() override;
  GameInstallerStates CurrentState() const { return fsm.CurrentState(); }

  void Dispose() {}

protected:
  void Awake() override;

private:
  IBattleUIManager* battleUIManager = nullptr;
  engine::Ref<engine::GameObject> battleUIObject;
  engine::Ref<engine::GameObject> cameraRig;
  engine::Ref<engine::GameObject> idleCamera;
  engine::Ref<engine::PlayableDirector> finishTimeline;
  engine::Ref<engine::PlayableDirector> startTimeline;
  std::vector<engine::Ref<engine::PlayableDirector>> regularTimelines;
  engine::Ref<engine::Transform> showtimeTimelinesParent;
  engine::Ref<engine::Transform> vcamsParent;
  engine::Ref<engine::Transform> effectHoldersParent;
  engine::Ref<Common::GUI::ViewersController> viewersController;
  engine::Ref<BlackPlane> blackPlane;
  Common::FSM::BaseFSM<GameInstallerStates> fsm;
  Marivel::CameraManagerInfo cameraManagerInfo;
};

} // namespace Marivel

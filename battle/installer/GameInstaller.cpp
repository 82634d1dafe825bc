/*
 * Runs the set-up of the game scene and then starts the load of the dance scene. Awake gathers the
 * cameras and timelines, adds the two steps to the state machine and fires the first. The steps
 * report back: OnComboEffectsManagerCreated starts the effect holders and fires the UI step, and
 * OnBattleUICreated loads the dance scene.
 */
#include "battle/installer/GameInstaller.h"

#include "battle/effects/EffectHolder.h"
#include "battle/installer/CreateComboEffectsManagerState.h"
#include "battle/installer/InitUIState.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/IChatView.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "platform/vcam/VirtualCamera.h"

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using S = GameInstallerStates;

} // namespace

// The rules allow None to combo effects and combo effects to UI. A further step needs a rule here
// as well as a listener in Awake.
GameInstaller::GameInstaller()
    : fsm(Common::FSM::TransitionRules<S>{{S::None, S::CreateComboEffectsManagerState},
                                          {S::CreateComboEffectsManagerState, S::CreateUIState}}) {}

void GameInstaller::Awake() {
  if (viewersController.IsAlive()) {
    viewersController->Init();
  }
  // The HUD and the camera rig are marked before the state machine starts, since its last step
  // loads another scene.
  if (battleUIObject.IsAlive()) {
    engine::GameObject::DontDestroyOnLoad(battleUIObject.Get());
  }
  if (cameraRig.IsAlive()) {
    engine::GameObject::DontDestroyOnLoad(cameraRig.Get());
  }

  std::vector<engine::PlayableDirector*> regular;
  for (const auto& director : regularTimelines) {
    // Directors that are not alive are left out, so positions in this list can differ from those
    // in regularTimelines.
    if (director.IsAlive()) {
      regular.push_back(director.Get());
    }
  }
  std::vector<engine::PlayableDirector*> showtime;
  if (showtimeTimelinesParent.IsAlive()) {
    showtime = showtimeTimelinesParent->gameObject()->GetComponentsInChildren<engine::PlayableDirector>();
  }
  std::vector<engine::GameObject*> vcams;
  if (vcamsParent.IsAlive()) {
    // Inactive children are asked for explicitly, so cameras that are switched off at this point
    // are still collected.
    for (auto* vcam : vcamsParent->gameObject()->GetComponentsInChildren<platform::vcam::VirtualCamera>(
             engine::IncludeInactive::Yes)) {
      vcams.push_back(vcam->gameObject());
    }
  }
  // This must be filled before the first Fire, because InitUIState reads it to make the camera
  // manager.
  cameraManagerInfo =
      Marivel::CameraManagerInfo(std::move(regular), std::move(showtime), std::move(vcams), startTimeline.Get(),
                                 finishTimeline.Get(), idleCamera.Get(), cameraRig.Get());

  // Both listeners are added before Fire, or the first step would have nothing to run it.
  fsm.AddListener(std::make_shared<CreateComboEffectsManagerState>(*this), S::CreateComboEffectsManagerState);
  fsm.AddListener(std::make_shared<InitUIState>(*this), S::CreateUIState);
  fsm.Fire(S::CreateComboEffectsManagerState);

  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::MusicStop);
  if (auto* chat = engine::GameObject::FindObjectOfType<Application::Install::IChatView>()) {
    chat->Hide();
  }
  // The old registration is dropped even when this scene has no black plane, so one from an
  // earlier scene does not stay behind.
  ContainerManager::Remove<BlackPlane>();
  if (blackPlane.IsAlive()) {
    blackPlane->Register();
  }
}

void GameInstaller::OnComboEffectsManagerCreated() {
  // The holders are initialised only now, with the combo effects manager already registered, and
  // inactive holders are included.
  if (effectHoldersParent.IsAlive()) {
    for (EffectHolder* holder :
         effectHoldersParent->gameObject()->GetComponentsInChildren<EffectHolder>(engine::IncludeInactive::Yes)) {
      holder->Init();
    }
  }
  fsm.Fire(S::CreateUIState);
}

void GameInstaller::OnBattleUICreated() {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  if (app == nullptr) {
    engine::Debug::LogError("GameInstaller: no application state; no dance scene to load");
    return;
  }
  Application::Services::ScenesLoader::LoadScene(app->DanceScene, 0, false, false);
}

} // namespace Marivel

/*
 * Builds a battle as a chain of steps: Awake resolves the level, registers a listener for each
 * step and fires the first, and the steps report back through the On... methods, which fire the
 * next. Results travel through members, such as the dispatcher and the lists of players and
 * controllers, that the steps reach through the installer. An unknown level, or a failed QTE load
 * the player gives up on, ends in LeaveBattle, which schedules the way out.
 */
#include "battle/installer/BattleInstaller.h"

#include "battle/installer/BattleDeinstaller.h"
#include "battle/installer/CreateAudioPlayerState.h"
#include "battle/installer/CreateCharactersState.h"
#include "battle/installer/CreateManagersState.h"
#include "battle/installer/CreatePlayersState.h"
#include "battle/installer/QTEInstallState.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/LoadingFailure.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/WarningPopupView.h"
#include "foundation/music/AudioPlayer.h"
#include "foundation/music/IAudioPlayer.h"
#include "foundation/ui/IDisplayer.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/chapters/LevelsDatabase.h"

#include <any>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using S = BattleInstallerStates;

} // namespace

// The rules form a straight line with no way back, so a failed QTE load is retried inside its
// state and not by firing that state again.
BattleInstaller::BattleInstaller()
    : fsm(Common::FSM::TransitionRules<S>{{S::None, S::CreateAudioPlayerState},
                                          {S::CreateAudioPlayerState, S::QTEInstallState},
                                          {S::QTEInstallState, S::CreatePlayersState},
                                          {S::CreatePlayersState, S::CreateCharacterState},
                                          {S::CreateCharacterState, S::CreateManagersState}}) {}

BattleInstaller::~BattleInstaller() { Dispose(); }

void BattleInstaller::Awake() {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  if (app != nullptr) {
    // The order of the AddSpawnpoint calls decides which anchor becomes the first and which the
    // second position.
    if (!couplesSpawnpoints.empty()) {
      app->MultiplayerFirstPosition = couplesSpawnpoints[0].Get();
    }
    if (couplesSpawnpoints.size() > 1) {
      app->MultiplayerSecondPosition = couplesSpawnpoints[1].Get();
    }
  }
  players.clear();
  characterControllers.clear();
  // Without an ApplicationManager the stage id is 0 and LevelsDatabase is asked.
  const int stageId = app != nullptr ? app->StageId : 0;
  if (app != nullptr && app->IsTutorialMode) {
    stageInfo = TutorialLevelsDatabase::GetLevelById(stageId);
  } else {
    stageInfo = LevelsDatabase::GetLevelById(stageId);
  }
  // Returns before a listener exists or a state is fired, so the later steps can rely on a
  // non-null stageInfo.
  if (stageInfo == nullptr) {
    LeaveBattle("The level " + std::to_string(stageId) + " is unknown; leaving the battle");
    return;
  }

  std::vector<engine::Vector3> anchors;
  for (const auto& anchor : couplesSpawnpoints) {
    if (anchor.IsAlive()) {
      anchors.push_back(anchor->Position());
    }
  }
  // These two are also kept as members, because Retry and Cancel are called on them directly.
  qteState = std::make_shared<QTEInstallState>(*this);
  charactersState = std::make_shared<CreateCharactersState>(*this, std::move(anchors));
  fsm.AddListener(std::make_shared<CreateAudioPlayerState>(*this), S::CreateAudioPlayerState);
  fsm.AddListener(qteState, S::QTEInstallState);
  fsm.AddListener(std::make_shared<CreatePlayersState>(*this), S::CreatePlayersState);
  fsm.AddListener(charactersState, S::CreateCharacterState);
  fsm.AddListener(std::make_shared<CreateManagersState>(*this), S::CreateManagersState);
  // Comes last: a step may finish at once and fire the next from within this call, which then
  // needs its listener in place.
  fsm.Fire(S::CreateAudioPlayerState);
}

void BattleInstaller::OnAudioPlayerCreated(const std::shared_ptr<AudioPlayer>& audioPlayer) {
  // The music view is shown with the player, under the player's interface.
  if (const auto displayer = ContainerManager::Find<Common::GUI::IDisplayer>()) {
    // std::any matches the exact stored type, so the pointer is converted to
    // shared_ptr<IAudioPlayer> to agree with the type index passed along.
    displayer->DisplayTargetViewer().Invoke(std::any(std::shared_ptr<IAudioPlayer>(audioPlayer)), nullptr,
                                            std::type_index(typeid(IAudioPlayer)));
  }
  fsm.Fire(S::QTEInstallState);
}

void BattleInstaller::OnQTEInstalled(std::shared_ptr<EventsDispatcher> dispatcher) {
  // Stored before firing, so the following steps find it through GetEventsDispatcher.
  eventsDispatcher = std::move(dispatcher);
  fsm.Fire(S::CreatePlayersState);
}

void BattleInstaller::OnQTELoadFailed(const std::string& error) {
  const std::string reason =
      "the QTE file of level " + std::to_string(stageInfo->Id) + " could not be loaded: " + error;
  // The player may answer after the installer is gone, so both actions hold a Ref and check it
  // first.
  engine::Ref<BattleInstaller> self(this);
  const auto* popup = Application::Install::LoadingFailure::ReportWithPopup(
      reason, {LOAD_FAILED_TITLE_KEY, LOAD_FAILED_MESSAGE_KEY, LOAD_FAILED_RETRY_KEY, LOAD_FAILED_LEAVE_KEY},
      [self] {
        if (self.IsAlive() && self->qteState != nullptr) {
          self->qteState->Retry();
        }
      },
      [self] {
        if (self.IsAlive()) {
          self->LeaveBattle("The player left after the QTE download failed");
        }
      });
  if (popup == nullptr) {
    LeaveBattle("No retry could be offered for the QTE download; leaving the battle");
  }
}

void BattleInstaller::OnPlayersCreated() { fsm.Fire(S::CreateCharacterState); }

void BattleInstaller::OnCharactersCreated() { fsm.Fire(S::CreateManagersState); }

void BattleInstaller::LeaveBattle(const std::string& reason) {
  // Only the first reason is logged and acted on; otherwise two failures would schedule the exit
  // twice.
  if (leaving) {
    return;
  }
  leaving = true;
  engine::Debug::LogError("BattleInstaller: " + reason);
  // On the next frame: the scene may be in the middle of its own load. Real time, so a paused
  // game still leaves.
  platform::rx::MainThreadScheduler::Schedule(
      0.0f,
      [] {
        // Captures nothing, so it also works once the installer is destroyed. With a HUD, its quit
        // handler takes over; without one, the services are removed here before the previous scene
        // loads.
        if (const auto ui = ContainerManager::Find<IBattleUIManager>()) {
          ui->OnQuitButtonClicked();
          return;
        }
        BattleManager::Unpause();
        BattleDeinstaller::Run();
        Application::Services::ScenesLoader::LoadPreviousScene(1, false);
      },
      platform::rx::TimeKind::Realtime);
}

// Runs from OnDestroy and again from the destructor. The null checks cover that second pass and an
// Awake that stopped at an unknown level.
void BattleInstaller::Dispose() {
  fsm.Dispose();
  if (charactersState != nullptr) {
    charactersState->Cancel();
  }
  charactersState = nullptr;
  qteState = nullptr;
  if (eventsDispatcher != nullptr) {
    eventsDispatcher->StopDispatching();
  }
}

void BattleInstaller::OnDestroy() { Dispose(); }

} // namespace Marivel

#include "backend/login/LogInToPlayFabState.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "platform/rx/MainThreadScheduler.h"

namespace Marivel {
namespace {

using Common::Container::ContainerManager;

} // namespace

void LogInToPlayFabState::OnEnterState() {
  if (!ContainerManager::Contains<Application::ApplicationManager>()) {
    engine::Debug::LogError("LogInToPlayFabState: no ApplicationManager is registered");
  }
  if (ContainerManager::Contains<Application::ISceneLoadingView>()) {
    ContainerManager::Get<Application::ISceneLoadingView>()->Show(DATA_TO_LOAD);
  }
  std::weak_ptr<LogInToPlayFabState> self = weak_from_this();
  for (int group = 0; group < DATA_TO_LOAD; ++group) {
    platform::rx::MainThreadScheduler::Schedule(0.0f, [self] {
      if (auto state = self.lock()) {
        state->OnDataGroupLoaded();
      }
    });
  }
}

void LogInToPlayFabState::OnDataGroupLoaded() {
  ++loadedData;
  if (ContainerManager::Contains<Application::ISceneLoadingView>()) {
    ContainerManager::Get<Application::ISceneLoadingView>()->ReportActionCompleted();
  }
  engine::Debug::Log(std::to_string(loadedData) + "/" + std::to_string(DATA_TO_LOAD));
  // Groups can report more than once (a refresh, a replayed call); the installer must hear of
  // the end only once.
  if (loadedData >= DATA_TO_LOAD && !handedBack) {
    handedBack = true;
    applicationInstaller.OnLoggedInToPlayFab();
  }
}

} // namespace Marivel

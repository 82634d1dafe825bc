/*
 * Loads scenes by name or index, reports asynchronous loads to the curtain and tracks the current
 * and previous scene. A request by scene name is scheduled, replacing a pending one, and
 * RunScheduledLoad later takes the synchronous or asynchronous path. Loads by index start
 * immediately and bypass both the timer and the isLoading guard. The shared LoaderState holds the
 * timer, the guard, the scene-loaded hook and the counters by which late callbacks find that they
 * are out of date.
 */
#include "foundation/application/services/ScenesLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "platform/rx/MainThreadScheduler.h"

#include <memory>

namespace Marivel::Application::Services {
namespace {

using Common::Container::ContainerManager;

struct LoaderState {
  // The handle of the scheduled request; disposing it cancels a request that has not run yet.
  platform::rx::DisposablePtr waitTimer;
  // True from the start of a scheduled asynchronous load until a scene has loaded or the load
  // could not start.
  bool isLoading = false;
  // Zero means no listener is attached, which lets UnhookSceneLoaded be called repeatedly.
  int sceneLoadedHook = 0;
  // Numbers the requests, so a load only clears its own handle, not a newer request made while
  // its scene was built.
  int lastRequest = 0;
  // Bumped by Reset so a load started before it cannot report into a later run.
  int generation = 0;
};

LoaderState& State() {
  static LoaderState state;
  return state;
}

const bool registered = engine::StaticResets::Register("ScenesLoader", [] { ScenesLoader::Reset(); });

std::shared_ptr<ISceneLoadingView> LoadingView() { return ContainerManager::Find<ISceneLoadingView>(); }

void UnhookSceneLoaded() {
  LoaderState& state = State();
  if (state.sceneLoadedHook != 0) {
    engine::SceneManager::SceneLoaded().Remove(state.sceneLoadedHook);
    state.sceneLoadedHook = 0;
  }
}

void OnLevelFinishedLoading() {
  State().isLoading = false;
  UnhookSceneLoaded();
}

// Starts an asynchronous load; false when the engine does not know the scene.
// Shows the curtain for the load's steps; the load itself counts as one step when it completes,
// unless a newer request has taken over meanwhile.
void ShowLoadOnCurtain(engine::AsyncOperation& operation, int actionsAmount) {
  const int generation = State().generation;
  operation.OnCompleted([generation] {
    // Only Reset changes the generation: a load started in generation 3 that completes in
    // generation 4 reports nothing. A newer request alone does not change it.
    if (generation != State().generation) {
      return;
    }
    if (auto view = LoadingView()) {
      view->ReportActionCompleted();
    }
  });
  if (auto view = LoadingView()) {
    view->Show(actionsAmount);
  }
}

bool StartAsyncLoad(const std::string& name, int actionsAmount) {
  LoaderState& state = State();
  state.isLoading = true;
  // The old listener goes before the new one is added, so at most one is attached; adding it
  // before the load starts means the event cannot be missed.
  UnhookSceneLoaded();
  state.sceneLoadedHook = engine::SceneManager::SceneLoaded().Add([](const std::string&) { OnLevelFinishedLoading(); });
  std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(name);
  if (operation == nullptr) {
    // No load will ever finish, so the guard must not stay shut.
    OnLevelFinishedLoading();
    return false;
  }
  ShowLoadOnCurtain(*operation, actionsAmount);
  return true;
}

void RunScheduledLoad(int request, ApplicationScenes scene, int actionsAmount, bool loadAsync) {
  LoaderState& state = State();
  // The enumerator's name is used as the scene's name in the engine, so the two must match.
  const std::string name = Common::EnumName(scene);
  if (loadAsync) {
    // A request that arrives here during an asynchronous load is dropped, not queued. Synchronous
    // loads do not look at the guard.
    if (state.isLoading) {
      return;
    }
    // The scene order moves only once the engine has accepted the load, so an unknown name leaves
    // it unchanged.
    if (StartAsyncLoad(name, actionsAmount)) {
      ScenesLoader::RefreshSceneOrder(scene);
    }
  } else if (engine::SceneManager::LoadScene(name)) {
    ScenesLoader::RefreshSceneOrder(scene);
  }
  // If request 4 builds a scene whose code makes request 5, lastRequest is 5 by now, and the
  // handle belongs to 5 and must stay.
  if (state.lastRequest == request && state.waitTimer) {
    state.waitTimer->Dispose();
    state.waitTimer.reset();
  }
}

} // namespace

void ScenesLoader::LoadScene(ApplicationScenes sceneName, int actionsAmount, bool loadAsync, bool wait) {
  LoaderState& state = State();
  engine::Debug::LogWarning("LoadScene " + Common::EnumName(sceneName));
  // The latest request wins: one still waiting is cancelled before it can load anything.
  if (state.waitTimer) {
    state.waitTimer->Dispose();
    state.waitTimer.reset();
  }
  const int request = ++state.lastRequest;
  // Without a wait the load still goes through the scheduler, with a delay of zero; a wait makes
  // it half a second.
  state.waitTimer =
      platform::rx::MainThreadScheduler::Schedule(wait ? 0.5f : 0.0f, [request, sceneName, actionsAmount, loadAsync] {
        RunScheduledLoad(request, sceneName, actionsAmount, loadAsync);
      });
}

void ScenesLoader::LoadPreviousScene(int actionsAmount, bool loadAsync) {
  ApplicationScenes previous = ApplicationScenes::ApplicationInstaller;
  if (const auto application = ContainerManager::Find<ApplicationManager>()) {
    // After a move from A to B this is A. Loading it swaps the two in RefreshSceneOrder, so a
    // second call leads back to B.
    previous = application->PreviousScene;
  } else {
    engine::Debug::LogError("LoadPreviousScene: no ApplicationManager, going back to the first scene");
  }
  LoadScene(previous, actionsAmount, loadAsync, false);
}

void ScenesLoader::LoadScene(int actionsAmount, int sceneIndex, bool loadAsync) {
  engine::Debug::LogWarning("LoadScene " + std::to_string(sceneIndex));
  // The index is used both as the engine's scene index and as the enum value, so the two
  // numberings must agree.
  const auto scene = static_cast<ApplicationScenes>(sceneIndex);
  if (!loadAsync) {
    if (engine::SceneManager::LoadScene(sceneIndex)) {
      RefreshSceneOrder(scene);
    }
    return;
  }
  std::shared_ptr<engine::AsyncOperation> operation =
      engine::SceneManager::LoadSceneAsync(engine::SceneManager::SceneNameByIndex(sceneIndex));
  if (operation == nullptr) {
    return;
  }
  RefreshSceneOrder(scene);
  ShowLoadOnCurtain(*operation, actionsAmount);
}

void ScenesLoader::RefreshSceneOrder(ApplicationScenes newScene) {
  // Scenes with "Installer" in their name stay out of the order, and CurrentScene keeps its value
  // while they load.
  if (Common::EnumName(newScene).find("Installer") != std::string::npos) {
    return;
  }
  auto manager = ContainerManager::Find<ApplicationManager>();
  if (manager == nullptr) {
    return;
  }
  // Reloading the same scene is not a move: with previous A and current B, loading B again would
  // otherwise make both B and lose the way back to A.
  if (newScene != manager->CurrentScene) {
    manager->PreviousScene = manager->CurrentScene;
    manager->CurrentScene = newScene;
  }
}

std::string ScenesLoader::CurrentSceneName() { return engine::SceneManager::GetActiveScene().Name(); }

bool ScenesLoader::IsLoading() { return State().isLoading; }

void ScenesLoader::Reset() {
  LoaderState& state = State();
  if (state.waitTimer) {
    state.waitTimer->Dispose();
  }
  UnhookSceneLoaded();
  // The counter must outlive the wipe below; starting again from 0 could make an old load's number
  // match the new run.
  const int generation = state.generation + 1;
  state = LoaderState{};
  state.generation = generation;
}

} // namespace Marivel::Application::Services

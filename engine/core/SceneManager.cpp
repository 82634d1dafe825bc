/*
 * Maps scene names to builders and swaps the active scene by running one. Requests end in DoLoad,
 * either directly outside a frame or through ProcessPendingLoads, which takes the pending load
 * first and then the asynchronous ones. The persistent scene is left alone by loads and is emptied
 * only by Reset. All state sits in one function-local static, so registration works during static
 * initialisation too.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"

#include <map>
#include <optional>

namespace engine {
namespace {

struct SceneEntry {
  SceneManager::Builder builder;
  int buildIndex = -1;
};

struct SceneState {
  std::map<std::string, SceneEntry, std::less<>> scenes;
  int nextIndex = 0;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  // A single slot: of several LoadScene calls within one frame, the last one wins.
  std::optional<std::string> pendingLoad;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads;
  Signal<const std::string&> sceneLoaded;
};

SceneState& State() {
  static SceneState state;
  return state;
}

} // namespace

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (done) {
    SafeInvoke("scene load completed", callback);
    return;
  }
  completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  // Set before the callbacks run, so an OnCompleted call made from one of them runs at once rather
  // than joining a list nobody reads again.
  done = true;
  progress = 1.0f;
  auto callbacks = std::move(completed);
  completed.clear();
  for (auto& callback : callbacks) {
    SafeInvoke("scene load completed", callback);
  }
}

void SceneManager::RegisterScene(std::string name, Builder builder, int buildIndex) {
  SceneState& state = State();
  if (buildIndex < 0) {
    buildIndex = state.nextIndex;
  }
  // Keeps the next free index above every index used: an explicit 4 makes it 5, the next automatic
  // scene takes 5, and a later explicit 2 leaves it at 6.
  state.nextIndex = std::max(state.nextIndex, buildIndex + 1);
  state.scenes[std::move(name)] = SceneEntry{std::move(builder), buildIndex};
}

bool SceneManager::HasScene(std::string_view name) { return State().scenes.find(name) != State().scenes.end(); }

std::string SceneManager::SceneNameByIndex(int buildIndex) {
  // The map is ordered by name, so if two scenes share an index the alphabetically first is
  // returned.
  for (const auto& [name, entry] : State().scenes) {
    if (entry.buildIndex == buildIndex) {
      return name;
    }
  }
  return {};
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return false;
  }
  if (World::InFrame()) {
    State().pendingLoad = std::string(name);
  } else {
    DoLoad(std::string(name));
  }
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  std::string name = SceneNameByIndex(buildIndex);
  if (name.empty()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded because it has not been registered");
    return false;
  }
  return LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  operation->sceneName = std::string(name);
  State().asyncLoads.push_back(operation);
  return operation;
}

Scene& SceneManager::GetActiveScene() {
  SceneState& state = State();
  if (!state.active) {
    state.active = std::make_unique<Scene>("Untitled", -1);
  }
  return *state.active;
}

Scene& SceneManager::PersistentScene() {
  SceneState& state = State();
  if (!state.persistent) {
    state.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  }
  return *state.persistent;
}

void SceneManager::ForEachLoadedRoot(const std::function<void(GameObject*)>& visit) {
  SceneState& state = State();
  // Active roots come before persistent ones. The size is read again on each turn, so roots
  // appended during a visit are visited too.
  for (Scene* scene : {state.active.get(), state.persistent.get()}) {
    if (scene == nullptr) {
      continue;
    }
    for (std::size_t i = 0; i < scene->roots.size(); ++i) {
      visit(scene->roots[i].get());
    }
  }
}

Signal<const std::string&>& SceneManager::SceneLoaded() { return State().sceneLoaded; }

void SceneManager::DoLoad(const std::string& name) {
  SceneState& state = State();
  auto it = state.scenes.find(name);
  if (it == state.scenes.end()) {
    return;
  }
  // Pending destruction of the old scene happens first, with its hooks.
  World::FlushDestroys();
  if (state.active) {
    Scene& old = *state.active;
    // Relies on DestroyTree taking the root out of the list; the loop would not end otherwise.
    while (!old.roots.empty()) {
      World::DestroyTree(old.roots.back().get());
    }
  }
  state.active = std::make_unique<Scene>(name, it->second.buildIndex);
  Scene& scene = *state.active;
  // Copied so that the builder stays intact even if it registers its own scene name again.
  Builder builder = it->second.builder;
  // Templates instantiated by the builder see construction in progress and leave waking to the
  // loop below, which starts once the whole scene is built.
  World::BeginConstruction();
  SafeInvoke("scene builder", [&] { builder(scene); });
  World::EndConstruction();
  // Goes by index because waking an object may add roots, which would invalidate iterators; the
  // added ones are woken as well.
  for (std::size_t i = 0; i < scene.roots.size(); ++i) {
    World::ActivateTree(scene.roots[i].get());
  }
  World::FlushDestroys();
  state.sceneLoaded.Invoke(name);
}

void SceneManager::ProcessPendingLoads() {
  SceneState& state = State();
  if (state.pendingLoad) {
    std::string name = std::move(*state.pendingLoad);
    // Emptied before the load, so a request made by the new scene's own code is kept for the next
    // call.
    state.pendingLoad.reset();
    DoLoad(name);
  }
  if (state.asyncLoads.empty()) {
    return;
  }
  // Takes the list away first, so loads requested while these run are not mixed into this pass.
  auto loads = state.asyncLoads;
  state.asyncLoads.clear();
  for (auto& operation : loads) {
    // With framesLeft starting at 1, the first call lowers it to 0 and shows 0.9 progress; the
    // second call performs the load.
    if (operation->framesLeft > 0) {
      --operation->framesLeft;
      operation->progress = 0.9f;
      state.asyncLoads.push_back(operation);
      continue;
    }
    DoLoad(operation->sceneName);
    operation->Complete();
  }
}

void SceneManager::Reset() {
  SceneState& state = State();
  state.pendingLoad.reset();
  state.asyncLoads.clear();
  state.sceneLoaded.Clear();
  // Destroy every object with its hooks, then forget the registered scenes.
  for (auto* scenePtr : {&state.active, &state.persistent}) {
    if (*scenePtr) {
      Scene& scene = **scenePtr;
      while (!scene.roots.empty()) {
        World::DestroyTree(scene.roots.back().get());
      }
    }
  }
  // Both scenes stay in place until their objects are gone, so destroy hooks can still ask for
  // them.
  state.active.reset();
  state.persistent.reset();
  state.scenes.clear();
  state.nextIndex = 0;
  World::Reset();
}

static const bool registered = StaticResets::Register("SceneManager", [] { SceneManager::Reset(); });

} // namespace engine

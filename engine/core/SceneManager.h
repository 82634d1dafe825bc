#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// Progress of an asynchronous scene load. It completes on a later frame, never inside the call.
class AsyncOperation {
public:
  bool IsDone() const { return done; }
  float Progress() const { return progress; }
  // Runs when the load completes (at once if it already has).
  void OnCompleted(std::function<void()> callback);

private:
  friend class SceneManager;
  void Complete();

  bool done = false;
  float progress = 0.0f;
  int framesLeft = 1;
  std::string sceneName;
  std::vector<std::function<void()>> completed;
};

// Scenes are builder functions registered under a name. Loading one destroys every object that is
// not kept across loads, builds the new scene, wakes it, and raises SceneLoaded.
// A load asked for inside a frame happens at the end of that frame; outside a frame, at once.
class SceneManager {
public:
  using Builder = std::function<void(Scene&)>;

  // buildIndex -1 takes the next free index.
  static void RegisterScene(std::string name, Builder builder, int buildIndex = -1);
  static bool HasScene(std::string_view name);
  static std::string SceneNameByIndex(int buildIndex);

  // Returns false (and logs) when no scene has that name.
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  // Returns nullptr (and logs) when no scene has that name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static Scene& GetActiveScene();
  static Scene& PersistentScene();
  static void ForEachLoadedRoot(const std::function<void(GameObject*)>& visit);

  // Raised after a scene was built and woken, with its name.
  static Signal<const std::string&>& SceneLoaded();

  // The frame loop calls this at the end of every frame.
  static void ProcessPendingLoads();
  static void Reset();

private:
  static void DoLoad(const std::string& name);
};

} // namespace engine

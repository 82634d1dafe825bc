#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

// The engine's bookkeeping of live components and pending destruction. Internal: game code goes
// through GameObject, Component, SceneManager and Engine.
class World {
public:
  // While a builder runs (scene or template), components do not wake: the builder sets their fields
  // first, as an editor would, and the whole tree wakes when it is done.
  static void BeginConstruction() { ++constructionDepth; }
  static void EndConstruction() { --constructionDepth; }
  static bool IsConstructing() { return constructionDepth > 0; }

  static void Register(Component* component);
  static void Unregister(Component* component);

  // Wakes and enables every component of a subtree that is active in the hierarchy.
  static void ActivateTree(GameObject* root);
  // Disables (and stops the routines of) every live component of a subtree.
  static void DeactivateTree(GameObject* root);
  static void WakeAndEnable(Component* component);
  static void Disable(Component* component);

  static void QueueDestroy(Object* object);
  static void DestroyNow(Object* object);
  static void FlushDestroys();
  // Runs the destroy hooks of a subtree and frees it.
  static void DestroyTree(GameObject* object);

  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();

  static bool InFrame() { return inFrame; }
  static void SetInFrame(bool value) { inFrame = value; }
  static int NextInstanceId() { return ++lastInstanceId; }

  static void Reset();

private:
  static void Compact();
  static void DestroyHooks(GameObject* object);

  static inline int constructionDepth = 0;
  static inline bool inFrame = false;
  static inline int lastInstanceId = 0;
  static inline std::vector<Component*> components{};
  static inline std::vector<Object*> pendingDestroy{};
  static inline bool needsCompact = false;
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and switches input for a whole UI subtree. Alpha multiplies down the hierarchy;
// interactable and blocks-raycasts are off when any enclosing group turns them off.
class CanvasGroup : public Component {
public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value);
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
  bool IgnoreParentGroups() const { return ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

  // What the enabled groups on the object and above it allow.
  static float EffectiveAlpha(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);
  static bool AllowsRaycasts(const GameObject* object);

private:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

} // namespace engine

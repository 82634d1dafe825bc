/*
 * Combines the groups around an object into one alpha or one yes-or-no answer. Each query hands a
 * visitor to a shared upward walk and computes its answer afresh, with nothing cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float value) { alpha = std::clamp(value, 0.0f, 1.0f); }

namespace {
// Walks the enabled groups from the object upwards, stopping after one that ignores its parents.
template <typename F>
void ForEachGroup(const GameObject* object, F&& visit) {
  for (const GameObject* node = object; node != nullptr; node = node->Parent()) {
    const auto* group = node->GetComponent<CanvasGroup>();
    // A disabled group is passed over entirely, so its ignore-parents flag does not stop the walk
    // either.
    if (group == nullptr || !group->IsEnabled()) {
      continue;
    }
    // The group that ignores its parents is itself still counted, because the visit comes first.
    if (!visit(*group) || group->IgnoreParentGroups()) {
      return;
    }
  }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  // Without groups the result stays 1; two nested groups at 0.5 give 0.25.
  float result = 1.0f;
  ForEachGroup(object, [&result](const CanvasGroup& group) {
    result *= group.Alpha();
    return true;
  });
  return result;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& group) {
    allowed = allowed && group.Interactable();
    // Returning false ends the walk, since one refusal settles the answer.
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& group) {
    allowed = allowed && group.BlocksRaycasts();
    return allowed;
  });
  return allowed;
}

} // namespace engine

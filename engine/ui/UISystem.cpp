#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {
namespace {
int Depth(const GameObject* object) {
  int depth = 0;
  for (const GameObject* node = object->Parent(); node != nullptr; node = node->Parent()) {
    ++depth;
  }
  return depth;
}
} // namespace

void UISystem::EnsureInstalled() {
  static bool installed = false;
  if (!installed) {
    Engine::SetFrameHook(FramePhase::Layout, "engine.ui.Layout", [] { RunLayout(); });
    installed = true;
  }
}

void UISystem::RunLayout() {
  Canvas::RefreshAll();
  // Outer groups first: a group's size may come from the group around it. Sorting the existing
  // list in place allocates nothing.
  std::vector<LayoutGroup*>& groups = LayoutGroup::groups;
  std::sort(groups.begin(), groups.end(),
            [](const LayoutGroup* a, const LayoutGroup* b) { return Depth(a->gameObject()) < Depth(b->gameObject()); });
  for (std::size_t i = 0; i < groups.size(); ++i) {
    groups[i]->ApplyLayout();
  }
}

} // namespace engine

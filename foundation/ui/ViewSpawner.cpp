/*
 * Pools rows, using their tag as the free marker. The header's Spawn asks FreeRow first and falls
 * back to MakeRow; RemoveItem returns a row to the pool, while DestroyItem takes it out for good.
 */
#include "foundation/ui/ViewSpawner.h"

namespace Common::GUI {

void ViewSpawner::Awake() {
  if (!targetTransform) {
    targetTransform = transform();
  }
  if (templateObject) {
    templateObject->SetActive(false);
  }
}

engine::GameObject* ViewSpawner::FreeRow() const {
  for (const auto& row : cache) {
    // Rows destroyed elsewhere stay in the cache until the next list spawn, so they are skipped
    // here.
    if (row && !row->IsDestroyPending() && row->CompareTag(VIEWSPAWNER_DISABLED)) {
      return row.Get();
    }
  }
  return nullptr;
}

engine::GameObject* ViewSpawner::MakeRow() {
  engine::Transform* parent = targetTransform ? targetTransform.Get() : transform();
  engine::GameObject* row = engine::TemplateRegistry::Instantiate(templateName, parent->gameObject());
  if (row == nullptr) {
    engine::Debug::LogError("ViewSpawner: no row template '" + templateName + "'", this);
    return nullptr;
  }
  row->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
  row->transform()->SetLocalPosition(engine::Vector3{});
  // The new row is not tagged here; Spawn tags it once its view is found.
  cache.emplace_back(row);
  return row;
}

void ViewSpawner::RemoveItem(engine::GameObject* row) {
  if (row == nullptr) {
    return;
  }
  row->SetTag(VIEWSPAWNER_DISABLED);
  row->SetActive(false);
}

void ViewSpawner::DestroyItem(engine::GameObject* row) {
  if (row == nullptr) {
    return;
  }
  std::erase_if(cache, [row](const engine::Ref<engine::GameObject>& cached) { return cached.Get() == row; });
  engine::Object::Destroy(row);
}

} // namespace Common::GUI

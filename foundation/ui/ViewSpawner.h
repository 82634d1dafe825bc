#pragma once

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Common::GUI {

// Turns a list of records into rows of target viewers below one parent, reusing the rows it made
// before: a list of the same or smaller length instantiates nothing. Rows are made from the
// registered template `templateName`; an in-scene preview of the row (`templateObject`) is
// deactivated when the spawner wakes so it never shows itself.
class ViewSpawner : public engine::Component {
public:
  static constexpr const char* VIEWSPAWNER_ENABLED = "ViewSpawnerEnabled";
  static constexpr const char* VIEWSPAWNER_DISABLED = "ViewSpawnerDisabled";

  void SetTargetTransform(engine::Transform* value) { targetTransform = value; }
  void SetTemplate(std::string name) { templateName = std::move(name); }
  void SetTemplateObject(engine::GameObject* value) { templateObject = value; }
  const std::string& TemplateName() const { return templateName; }
  // Rows made so far, in creation order.
  const std::vector<engine::Ref<engine::GameObject>>& Cache() const { return cache; }

  // One row per record, in list order, on the first rows of the cache; the rest are freed.
  template <typename T, typename V>
  std::vector<V*> Spawn(const std::vector<T>& list) {
    std::erase_if(cache, [](const engine::Ref<engine::GameObject>& row) { return !row || row->IsDestroyPending(); });
    for (auto& row : cache) {
      row->SetTag(VIEWSPAWNER_DISABLED);
    }
    std::vector<V*> views;
    views.reserve(list.size());
    for (const T& model : list) {
      if (V* view = Spawn<T, V>(model)) {
        views.push_back(view);
      }
    }
    for (std::size_t i = list.size(); i < cache.size(); ++i) {
      RemoveItem(cache[i].Get());
    }
    return views;
  }
  template <typename T, typename V>
  std::vector<V*> Spawn(const std::vector<T>& list, const std::string& viewTemplate) {
    templateName = viewTemplate;
    return Spawn<T, V>(list);
  }
  // One row for one record: the first free row, or a new one. Null (logged) when the template is
  // missing or has no V.
  template <typename T, typename V>
  V* Spawn(const T& model) {
    engine::GameObject* row = FreeRow();
    if (row == nullptr) {
      row = MakeRow();
      if (row == nullptr) {
        return nullptr;
      }
    }
    V* view = row->GetComponent<V>();
    if (view == nullptr) {
      engine::Debug::LogError("ViewSpawner: template '" + templateName + "' has no view of the asked type", this);
      return nullptr;
    }
    row->SetActive(true);
    row->SetTag(VIEWSPAWNER_ENABLED);
    view->Show(model);
    return view;
  }

  // Frees the row: tagged free and deactivated.
  void RemoveItem(engine::GameObject* row);
  void RemoveItem(engine::Component* row) { RemoveItem(row != nullptr ? row->gameObject() : nullptr); }
  // Drops the row from the cache and destroys it.
  void DestroyItem(engine::GameObject* row);

protected:
  void Awake() override;

private:
  engine::GameObject* FreeRow() const;
  engine::GameObject* MakeRow();

  engine::Ref<engine::Transform> targetTransform;
  std::string templateName;
  engine::Ref<engine::GameObject> templateObject;
  std::vector<engine::Ref<engine::GameObject>> cache;
};

} // namespace Common::GUI

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <string>
#include <vector>

namespace Common::GUI {

// Shows `count` copies of one template (the stars of a rating). Copies are made once and named
// template name + index; a smaller count only deactivates the surplus.
class SceneObjectSpawner : public BaseTargetViewer<int> {
public:
  void SetTemplate(std::string name) { templateName = std::move(name); }
  void SetTemplateObject(engine::GameObject* value) { templateObject = value; }
  void SetTargetParent(engine::Transform* value) { targetParent = value; }
  const std::vector<engine::Ref<engine::GameObject>>& SpawnedObjects() const { return spawnedObjects; }

  void Show(const int& count) override;

protected:
  void Awake() override;

private:
  std::string templateName;
  engine::Ref<engine::GameObject> templateObject;
  engine::Ref<engine::Transform> targetParent;
  std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
};

} // namespace Common::GUI

#pragma once

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/experience/BaseExperienceModel.h"

#include <memory>

namespace Marivel {

// The current level's name and, beside it, the next one's while there is a next level; follows
// the model's level changes by itself.
class ExperienceTransitionView : public Common::GUI::BaseTargetViewer<std::shared_ptr<BaseExperienceModel>> {
public:
  void Setup(engine::Text* current, engine::Text* next, engine::GameObject* marker);
  void Show(const std::shared_ptr<BaseExperienceModel>& model) override;
  void Hide() override;
  void Refresh();

  engine::Text* CurrentLevelText() const { return currentLevelText.Get(); }
  engine::Text* NextLevelText() const { return nextLevelText.Get(); }
  engine::GameObject* TransitionMarker() const { return transitionMarker.Get(); }

protected:
  void OnDestroy() override { levelChanged = {}; }

private:
  // Writes the level's name when it is within the model's maximum; reports whether it was.
  bool WriteLevel(engine::Text* label, int level) const;

  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> nextLevelText;
  engine::Ref<engine::GameObject> transitionMarker;
  engine::Connection levelChanged;
};

} // namespace Marivel

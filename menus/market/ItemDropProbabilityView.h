#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "progression/drops/ItemDropProbability.h"

#include <string>

namespace Marivel {

// One row of the drop-probabilities popup: the item's icon, name and description from the
// catalog, and its chance as "12.50%".
class ItemDropProbabilityView : public Common::GUI::BaseTargetViewer<ItemDropProbability> {
public:
  // "F2" then "%": 33.333 gives "33.33%".
  static std::string ProbabilityText(float percent);

  void SetIcon(engine::Image* value) { icon = value; }
  void SetNameLabel(engine::Text* value) { nameText = value; }
  void SetDescriptionLabel(engine::Text* value) { descriptionText = value; }
  void SetProbabilityLabel(engine::Text* value) { probabilityText = value; }
  const engine::Text* ProbabilityLabel() const { return probabilityText.Get(); }

  // An item the catalog does not know shows its id and no icon.
  void Show(const ItemDropProbability& entry) override;

private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> probabilityText;
};

} // namespace Marivel

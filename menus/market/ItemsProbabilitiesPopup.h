#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "menus/market/ItemDropProbabilityView.h"
#include "progression/drops/ItemDropProbability.h"

#include <string>
#include <vector>

namespace Marivel {

// The chance of every item a loot box can give, one ItemDropProbabilityView a row. Shown one
// frame after it is initialised; its close button and overlay close it.
class ItemsProbabilitiesPopup : public BaseDialogData<std::vector<ItemDropProbability>> {
public:
  static constexpr int ROWS = 9;

  static void RegisterTemplate();
  static std::string ProbabilityText(float percent) { return ItemDropProbabilityView::ProbabilityText(percent); }

  engine::Button* CloseButton() const { return closeButton.Get(); }
  int ShownRows() const;
  const engine::Text* ProbabilityLabel(int row) const;

protected:
  void Awake() override;
  void OnInitialize() override;
  void OnDestroy() override;

private:
  static void BuildTemplate(engine::GameObject& root);
  engine::Routine ShowNextFrame();

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlayButton;
  std::vector<engine::Ref<ItemDropProbabilityView>> rows;
  engine::RoutineHandle appear;
};

} // namespace Marivel

#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "menus/rewards/ItemDescriptionView.h"
#include "menus/rewards/ItemsDescriptionPopupData.h"

#include <vector>

namespace Marivel {

// Catalog items with their names, descriptions and icons under a title. OK runs the caller's
// action, then closes; the overlay closes without it. Shown one frame after it is initialised.
class ItemsDescriptionPopup : public BaseDialogData<ItemsDescriptionPopupData> {
public:
  static constexpr int ROWS = 5;

  static void RegisterTemplate();

  engine::Button* OkButton() const { return okButton.Get(); }
  engine::Button* OverlayButton() const { return overlayButton.Get(); }
  std::vector<ItemDescriptionView*> Views() const;
  std::string TitleLabel() const { return titleText ? titleText->GetText() : std::string(); }

protected:
  void Awake() override;
  void OnInitialize() override;
  void OnDestroy() override;

private:
  static void BuildTemplate(engine::GameObject& root);
  engine::Routine ShowNextFrame();

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> list;
  std::vector<engine::Ref<ItemDescriptionView>> views;
  engine::RoutineHandle appear;
};

} // namespace Marivel

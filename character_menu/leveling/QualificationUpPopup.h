/*
 * Declares the dialog component that announces a raised qualification. The static builder attaches
 * the component and fills its private references, and OnInitialize writes the inherited dialog
 * data into the widgets behind them.
 */
#pragma once

#include "character_menu/leveling/QualificationUpPopupData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialogData.h"

namespace Marivel {

// Names the old and the new qualification of a dancer and the level the new one lets it reach.
class QualificationUpPopup : public BaseDialogData<QualificationUpPopupData> {
public:
  // The text takes one argument, the MaxLevel of the new step.
  static constexpr const char* MESSAGE_KEY = "QUALIFICATION_UPGRADED_MESSAGE";
  static void BuildTemplate(engine::GameObject& root);

  // These accessors return what the reference holds at the moment, which is null before
  // BuildTemplate has set it, so callers need to check.
  engine::Text* PreviousText() const { return previousText.Get(); }
  engine::Text* CurrentText() const { return currentText.Get(); }
  engine::Text* DescriptionText() const { return descriptionText.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }
  engine::Button* OverlayButton() const { return overlayButton.Get(); }

protected:
  void OnInitialize() override;

private:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> previousText;
  engine::Ref<engine::Text> currentText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlayButton;
};

} // namespace Marivel

/*
 * Declares a dialog view that takes its content from a WarningDialogData record and reacts to
 * three buttons. The base class supplies the record and the lifecycle hooks, while the view keeps
 * references to its parts and the ids of its listeners.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "foundation/popups/WarningDialogData.h"

namespace Marivel {

// The information popup: title, message, OK and cancel, and an overlay that counts as cancel.
class WarningPopupView : public BaseDialogData<WarningDialogData> {
public:
  static void BuildTemplate(engine::GameObject& root);

  engine::Button* OkButton() const { return okButton.Get(); }
  engine::Button* CancelButton() const { return cancelButton.Get(); }
  engine::Button* Overlay() const { return overlay.Get(); }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void OnOk();
  void OnCancel();

  // BuildTemplate fills these references; the lifecycle methods test each one before using it.
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Text> okButtonText;
  engine::Ref<engine::Text> cancelButtonText;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Button> overlay;
  // Ids returned by AddListener in OnInitialize; OnDestroy needs the same values to remove the
  // listeners.
  int okListener = 0;
  int cancelListener = 0;
  int overlayListener = 0;
};

} // namespace Marivel

#pragma once

#include "backend/push/IFirebaseNotification.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialogData.h"

#include <memory>

namespace Marivel {

// A push message received while the game runs: its title, text and two captions; the buttons run
// the message's own yes and no actions and close, a touch outside only closes. No logic of its own.
class ReceivedNotificationPopup : public BaseDialogData<std::shared_ptr<IFirebaseNotification>> {
public:
  static void BuildTemplate(engine::GameObject& root);

  engine::Button* YesButton() const { return yesButton.Get(); }
  engine::Button* NoButton() const { return noButton.Get(); }
  engine::Button* Overlay() const { return overlay.Get(); }
  engine::Text* TitleLabel() const { return titleLabel.Get(); }
  engine::Text* MessageLabel() const { return messageLabel.Get(); }
  engine::Text* YesLabel() const { return yesButtonLabel.Get(); }
  engine::Text* NoLabel() const { return noButtonLabel.Get(); }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void Unwire();

  engine::Ref<engine::Text> titleLabel;
  engine::Ref<engine::Text> messageLabel;
  engine::Ref<engine::Text> yesButtonLabel;
  engine::Ref<engine::Text> noButtonLabel;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::Button> overlay;
  int yesListener = -1;
  int noListener = -1;
  int overlayListener = -1;
};

} // namespace Marivel

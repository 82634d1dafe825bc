/*
 * Declares a popup that asks one question and reports the answer through one of two callbacks.
 * BuildTemplate must have set the references before Initialize fills them.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialog.h"

#include <functional>
#include <string>

namespace Marivel {

// A yes/no question; either answer runs its action and closes. The overlay does nothing.
class ConfirmationPopup : public BaseDialog {
public:
  using Action = std::function<void()>;
  static void BuildTemplate(engine::GameObject& root);

  // Either action may be empty. A label or button whose reference is not set is skipped without an
  // error, so the rest is still set up.
  void Initialize(const std::string& title, const std::string& message, const std::string& yesText,
                  const std::string& noText, Action yesAction, Action noAction);
  engine::Button* YesButton() const { return yesButton.Get(); }
  engine::Button* NoButton() const { return noButton.Get(); }

private:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> yesButtonText;
  engine::Ref<engine::Text> noButtonText;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;
  Action yesAction;
  Action noAction;
};

} // namespace Marivel

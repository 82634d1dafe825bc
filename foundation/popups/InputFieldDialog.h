#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/dialogs/BaseDialog.h"

#include <functional>
#include <string>

namespace Marivel {

// One line of text to enter. Confirm hands the text to the caller as it stands (validation is
// the caller's); both buttons close.
class InputFieldDialog : public BaseDialog {
public:
  using ConfirmAction = std::function<void(const std::string&)>;
  using Action = std::function<void()>;
  static void BuildTemplate(engine::GameObject& root);

  // A character limit of 0 or less keeps the template's limit.
  void Initialize(const std::string& title, const std::string& message, const std::string& inputFieldDefaultText,
                  int characterLimit, const std::string& confirmText, const std::string& cancelText,
                  ConfirmAction confirmAction, Action cancelAction);
  engine::InputField* Field() const { return inputField.Get(); }
  engine::Button* ConfirmButton() const { return confirmButton.Get(); }
  engine::Button* CancelButton() const { return cancelButton.Get(); }

private:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> confirmButtonText;
  engine::Ref<engine::Text> cancelButtonText;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::Button> cancelButton;
  ConfirmAction confirmAction;
  Action cancelAction;
};

} // namespace Marivel

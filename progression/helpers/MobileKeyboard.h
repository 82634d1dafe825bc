#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/TouchScreenKeyboard.h"
#include "engine/ui/Button.h"

#include <memory>

namespace Marivel::Helpers {

// On a button: a click opens the on-screen keyboard with the player's name, and the text the
// player confirms becomes the account's name. Nothing here saves or sends the name.
class MobileKeyboard : public engine::Component {
public:
  // Set by the scene's builder.
  void SetKeyboardType(engine::TouchScreenKeyboardType value) { keyboardType = value; }

  void ShowKeyboard();
  const std::shared_ptr<engine::TouchScreenKeyboard>& Keyboard() const { return keyboard; }

protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  engine::TouchScreenKeyboardType keyboardType = engine::TouchScreenKeyboardType::Default;
  std::shared_ptr<engine::TouchScreenKeyboard> keyboard;
  engine::Ref<engine::Button> button;
  int clickListener = 0;
};

} // namespace Marivel::Helpers

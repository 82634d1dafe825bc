#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/cheats/CheatsInputModel.h"

#include <memory>
#include <string>

namespace Marivel {

// A balance row: the currency's picture and name, a number field and the button that sets it.
class CheatsInputView : public engine::Component {
public:
  static CheatsInputView* Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position);
  // The field's text as a 32-bit integer; 0 when it is not one.
  static int ParseAmount(const std::string& text);

  void Show(std::shared_ptr<CheatsInputModel> model);
  void Hide();
  engine::InputField* Field() const { return inputField.Get(); }
  engine::Button* RefreshButton() const { return refreshButton.Get(); }

private:
  std::shared_ptr<CheatsInputModel> model;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Button> refreshButton;
};

} // namespace Marivel

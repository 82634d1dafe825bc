#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace Marivel::Scripts::GUI {

// A button with a selection background and a label coloured by the interactable flag.
class ExtendedButton : public engine::Component {
public:
  void SetButton(engine::Button* value) { button = value; }
  void SetSelectBg(engine::Image* value) { selectBg = value; }
  void SetTextLabel(engine::Text* value) { text = value; }
  void SetColors(engine::Color active, engine::Color inactive) {
    activeColor = active;
    inactiveColor = inactive;
  }

  // The button's click event; a missing button answers an event nobody raises.
  engine::UIEvent<>& OnClick() { return button ? button->OnClick() : orphanClick; }
  std::string Text() const { return text ? text->GetText() : std::string{}; }
  void SetText(const std::string& value);
  bool Interactable() const { return button && button->Interactable(); }
  void SetInteractable(bool value);
  void Select() { ShowSelectBg(true); }
  void Deselect() { ShowSelectBg(false); }

private:
  void ShowSelectBg(bool value);

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> selectBg;
  engine::Ref<engine::Text> text;
  engine::Color activeColor = engine::Color::White();
  engine::Color inactiveColor = engine::Color::White();
  engine::UIEvent<> orphanClick;
};

} // namespace Marivel::Scripts::GUI

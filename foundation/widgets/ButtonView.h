#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Marivel::GUI {

// Switches a button's label between three looks: 0 not interactable, 1 normal, 2 pressed.
// It wires its own pointer handling through an event trigger on its object when it wakes.
class ButtonView : public engine::Component {
public:
  void SetTexts(std::vector<engine::Text*> labels);
  // Looked up once on the same object when first needed.
  engine::Button* Button();
  bool IsPointerDown() const { return pointerDown; }

  void SetInteractive(bool flag);
  void PointerDown();
  void PointerUp();
  void Activate();
  void Deactivate();

protected:
  void Awake() override;
  void OnDisable() override { Deactivate(); }

private:
  bool IsInteractable();
  void ShowOnly(std::size_t index);

  std::vector<engine::Ref<engine::Text>> texts;
  bool pointerDown = false;
  engine::Ref<engine::Button> button;
  bool buttonLookedUp = false;
};

} // namespace Marivel::GUI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace Marivel::GUI {

// Back to the main menu from any scene; the scene hears HomeButtonClicked first.
class HomeButton : public engine::Component {
public:
  engine::Signal<> HomeButtonClicked;

  void SetButton(engine::Button* value) { button = value; }
  void OnClicked();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Ref<engine::Button> button;
  int listener = 0;
};

} // namespace Marivel::GUI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Marivel {

// A scene's way into the cheats panel; it opens the panel only in a debug build.
class CheatsButton : public engine::Component {
public:
  void OnClick();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Ref<engine::Button> button;
  int listener = 0;
};

} // namespace Marivel

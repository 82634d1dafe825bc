#pragma once

#include "engine/core/Component.h"
#include "engine/input/IMouseDownHandler.h"
#include "foundation/common/Event.h"

#include <memory>

namespace Marivel {

class DialogManager;

// Relays presses on a world object (through its collider), but not while any dialog is open.
class ClickListener : public engine::Component, public engine::IMouseDownHandler {
public:
  Common::Event<>& OnMouseDownEvent() { return onMouseDownEvent; }
  void OnMouseDown() override;

protected:
  void Start() override;

private:
  Common::Event<> onMouseDownEvent;
  std::weak_ptr<DialogManager> dialogManager;
};

} // namespace Marivel

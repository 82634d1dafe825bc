#pragma once

#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that raises OnClick when a pointer clicks it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
  UIEvent<>& OnClick() { return onClick; }
  void OnPointerClick(PointerEventData& eventData) override;

private:
  UIEvent<> onClick;
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the controls a player operates. A control reacts only while it is interactable, active
// and enabled, and every canvas group above it allows interaction. It takes the press of a pointer
// that goes down on it (so a control inside a scroll list keeps its own press) and tracks whether
// it is pressed or under a pointer, for the look the front end draws.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* value) { targetGraphic = value; }
  bool IsPressed() const { return pressed; }
  bool IsHighlighted() const { return highlighted; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

protected:
  void OnDisable() override;

private:
  bool interactable = true;
  bool pressed = false;
  bool highlighted = false;
  Ref<Graphic> targetGraphic;
};

} // namespace engine
